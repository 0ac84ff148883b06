// The wave's height function, what follows it each frame (joints, the body and barrel meshes, the foam
// line), the section it binds and the textures that follow the run's sections.

#include <cmath>

#include "core/game/GameplayData.h"
#include "engine/render/ArtTexture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "world/mechanics/RideFixture.h"
#include "world/wave/BarrelMeshDeformer.h"
#include "world/wave/WaveController.h"
#include "world/wave/WaveGroundFoamDeformer.h"
#include "world/wave/WaveMeshDeformer.h"

using namespace Kiro;
using Engine::Ref;

namespace {

class WaveTest : public RideTest::RideFixture {
protected:
    WaveTest() {
        waveObject = Engine::Object::Create("Wave");
        waveCtrl = &waveObject->AddComponent<Wave::WaveController>();
        // A profile rising from half the height at x 0 to the full height at the wave length (100), and a
        // ripple that adds 0.5 where its phase is 0.5 or more.
        waveCtrl->waveCurve = Engine::Curve::Linear(0, 0.5f, 1, 1);
        waveCtrl->waveNoiseCurve = Engine::Curve({{0, 0}, {0.5f, 0}, {0.5f, 0.5f}, {1, 0.5f}});
        waveCtrl->waveLength = 100;
        section = &Make<Gameplay::GameplayData>();
        section->levelWaveHeight = 8;
    }
    Ref<Engine::Object> waveObject;
    Wave::WaveController* waveCtrl = nullptr;
    Gameplay::GameplayData* section = nullptr;
};

TEST_F(WaveTest, TheHeightIsTheProfileTimesTheBoundSectionsHeightPlusTheRipple) {
    // Before a section is bound the component's own height counts (11 by default).
    EXPECT_FLOAT_EQ(waveCtrl->GetWaveHeightAtPos(0), 5.5f);
    waveCtrl->Initialize(Ref<Gameplay::GameplayData>(section));
    EXPECT_FLOAT_EQ(waveCtrl->WaveHeight(), 8);
    struct {
        float x, height;
    } table[] = {
        {-30, 4},                  // left of the profile: its height at 0
        {0, 4},                    // half of 8
        {25, 5},                   // 8 x 0.625
        {50, 6.5f},                // 8 x 0.75, and the ripple at phase 0.5
        {100, 8.5f}, {180, 8.5f},  // right of the profile: its height at the wave length
    };
    for (auto& row : table) EXPECT_FLOAT_EQ(waveCtrl->GetWaveHeightAtPos(row.x), row.height) << row.x;

    // Heights on the wave: sea level 0, the crest 1, under water below 0.
    EXPECT_FLOAT_EQ(waveCtrl->GetNormalizedHeightPosOnWave({25, 0, 0}), 0);
    EXPECT_FLOAT_EQ(waveCtrl->GetNormalizedHeightPosOnWave({25, 5, 3}), 1);
    EXPECT_FLOAT_EQ(waveCtrl->GetNormalizedHeightPosOnWave({25, -2.5f, 0}), -0.5f);
}

TEST_F(WaveTest, EachFrameTheRippleMovesOnAndTheJointsRideTheCrest) {
    waveCtrl->Initialize(Ref<Gameplay::GameplayData>(section));
    waveCtrl->waveNoiseSpeed = 0.25f;
    auto joint = Engine::Object::Create("Joint");
    joint->SetPosition({30, -3, 2});
    waveCtrl->allTopJoints.push_back(joint);
    Seconds(1);
    EXPECT_NEAR(waveCtrl->noiseLerp, 0.25f, 1e-4f);
    // At x 30 the ripple's phase has moved from 0.3 to 0.55: 8 x 0.65 + 0.5, and x and z stay.
    EXPECT_FLOAT_EQ(joint->Position().y, 5.7f);
    EXPECT_EQ(glm::vec2(joint->Position().x, joint->Position().z), glm::vec2(30, 2));
}

TEST_F(WaveTest, ANewSectionChangesTheTexturesButTheHeightStaysTheFirstSections) {
    auto body = Engine::Object::Create("Body", waveObject);
    auto& bodyRenderer = body->AddComponent<Engine::MeshRenderer>();
    auto barrel = Engine::Object::Create("Barrel", waveObject);
    auto& barrelRenderer = barrel->AddComponent<Engine::MeshRenderer>();
    waveCtrl->waveRenderer = Ref<Engine::Renderer>(&bodyRenderer);
    waveCtrl->barrelRenderer = Ref<Engine::Renderer>(&barrelRenderer);
    auto sea = Engine::Object::Create("BrokenSea", waveObject);
    auto& seaRenderer = sea->AddComponent<Engine::MeshRenderer>();
    waveCtrl->brokenSeaRenderer = Ref<Engine::Renderer>(&seaRenderer);
    auto& water = Make<Engine::ArtTexture>();
    section->waveTexture = Ref<Engine::ArtTexture>(&water);
    level->data = Ref<Gameplay::GameplayData>(section);
    waveCtrl->Initialize(Ref<Gameplay::GameplayData>(section));
    Frames(1);
    // The whole texture, unscaled: the body's texture coordinates run over many tiles along the wave.
    EXPECT_EQ(bodyRenderer.properties.GetTexture("_WaveBaseColor"), &water);
    EXPECT_EQ(bodyRenderer.properties.GetVector("_WaveBaseColor_ST"), glm::vec4(1, 1, 0, 0));
    // The broken sea beyond the barrel is the same water.
    EXPECT_EQ(seaRenderer.properties.GetTexture("_WaveBaseColor"), &water);
    // A section without a barrel texture leaves the barrel's material to show its own.
    EXPECT_EQ(barrelRenderer.properties.GetTexture("BaseColor"), nullptr);

    auto& next = Make<Gameplay::GameplayData>();
    next.levelWaveHeight = 20;
    auto& barrelArt = Make<Engine::ArtTexture>();
    next.barrelTexture = Ref<Engine::ArtTexture>(&barrelArt);
    level->data = Ref<Gameplay::GameplayData>(&next);
    events->InvokePlayerEnteredNewGameplay();
    Frames(1);
    EXPECT_EQ(barrelRenderer.properties.GetTexture("BaseColor"), &barrelArt);
    EXPECT_EQ(bodyRenderer.properties.GetTexture("_WaveBaseColor"), nullptr);
    EXPECT_FLOAT_EQ(waveCtrl->GetWaveHeightAtPos(0), 4);  // still half of the first section's 8
}

// A mesh two units wide: a top row above the sea and a row at it, and one below it.
Engine::Mesh& StripMesh(std::vector<std::unique_ptr<Engine::DataAsset>>& owned, float left) {
    auto mesh = std::make_unique<Engine::Mesh>();
    mesh->vertices = {{left, 1, 0},     {left + 2, 1, 0}, {left, 0, 0},
                      {left + 2, 0, 0}, {left, -3, 0},    {left + 2, -3, 0}};
    mesh->triangles = {0, 2, 3, 0, 3, 1, 2, 4, 5, 2, 5, 3};
    owned.push_back(std::move(mesh));
    return static_cast<Engine::Mesh&>(*owned.back());
}

TEST_F(WaveTest, TheBodysTopRowRidesTheCrestAndTheRowsBelowKeepTheirDepth) {
    waveCtrl->Initialize(Ref<Gameplay::GameplayData>(section));
    auto body = Engine::Object::Create("Body", waveObject);
    body->AddComponent<Engine::MeshRenderer>();
    auto& deformer = body->AddComponent<Wave::WaveMeshDeformer>();
    deformer.originalMesh = Ref<Engine::Mesh>(&StripMesh(owned, 0));
    deformer.waveCtrl = Ref<Wave::WaveController>(waveCtrl);
    Frames(1);
    ASSERT_NE(deformer.ClonedMesh(), nullptr);
    const auto& v = deformer.ClonedMesh()->vertices;
    // The source's 2 units of width are spread over the wave length of 100.
    EXPECT_FLOAT_EQ(v[1].x, 100);
    EXPECT_FLOAT_EQ(v[0].y, waveCtrl->GetWaveHeightAtPos(0));
    EXPECT_FLOAT_EQ(v[1].y, waveCtrl->GetWaveHeightAtPos(100));
    EXPECT_FLOAT_EQ(v[3].y, 0);
    EXPECT_FLOAT_EQ(v[5].y, -3);
    // The shared mesh is left as it was.
    EXPECT_FLOAT_EQ(deformer.originalMesh->vertices[1].y, 1);
}

TEST_F(WaveTest, TheBarrelHangsFromTheCrestByItsCurveAndItsBottomRowIsFoundNearZero) {
    waveCtrl->Initialize(Ref<Gameplay::GameplayData>(section));
    auto barrel = Engine::Object::Create("Barrel", waveObject);
    barrel->SetPosition({20, 0, 0});
    barrel->AddComponent<Engine::MeshRenderer>();
    auto& deformer = barrel->AddComponent<Wave::BarrelMeshDeformer>();
    auto& mesh = StripMesh(owned, -1);  // centred on its origin
    mesh.vertices[2].y = 0.0005f;       // within the bottom row's tolerance
    mesh.vertices[3].y = 0.002f;        // outside it: a top vertex
    deformer.originalMesh = Ref<Engine::Mesh>(&mesh);
    deformer.waveCtrl = Ref<Wave::WaveController>(waveCtrl);
    deformer.barrelWidth = 10;
    deformer.barrelHeight = 4;
    deformer.topOffset = 0.5f;
    deformer.bottomOffset = -1;
    deformer.deformationCurve = Engine::Curve::Linear(0, -1, 1, 0.5f);  // its size counts, not its sign
    Frames(1);
    const auto& v = deformer.ClonedMesh()->vertices;
    float hLeft = waveCtrl->GetWaveHeightAtPos(15), hRight = waveCtrl->GetWaveHeightAtPos(25);
    EXPECT_FLOAT_EQ(v[0].x, -5);  // half the source's width either side, times the barrel's width
    EXPECT_FLOAT_EQ(v[0].y, hLeft + 0.5f);
    EXPECT_FLOAT_EQ(v[2].y, -1 + hLeft - 1 * 4);
    EXPECT_FLOAT_EQ(v[3].y, hRight + 0.5f);
    EXPECT_FLOAT_EQ(v[5].y, hRight + 0.5f);  // far from zero: a top vertex too

    // Moved, it samples the wave where it now stands.
    barrel->SetPosition({40, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(deformer.ClonedMesh()->vertices[0].y, waveCtrl->GetWaveHeightAtPos(35) + 0.5f);
}

TEST_F(WaveTest, SampledPointsGiveExactlyTheHeightFunctionWhateverMoves) {
    waveCtrl->Initialize(Ref<Gameplay::GameplayData>(section));
    Wave::WaveController::Samples row;
    auto check = [&](const char* when, std::initializer_list<float> xs) {
        std::size_t i = 0;
        for (float x : xs)
            EXPECT_EQ(waveCtrl->GetWaveHeightAtPos(row, i++, x), waveCtrl->GetWaveHeightAtPos(x))
                << when << ", x " << x;
    };
    check("first", {10, 30, 70});
    waveCtrl->noiseLerp = 0.4f;
    check("the ripple moved on", {10, 30, 70});
    check("a point moved", {10, 60, 70});
    waveCtrl->waveLength = 50;
    check("the wave length changed", {10, 60, 70});
    section->levelWaveHeight = 3;
    check("the section's height changed", {10, 60, 70, 90});
}

TEST_F(WaveTest, TheFoamLineIsLaidOnceAlongTheWaveLength) {
    auto foam = Engine::Object::Create("Foam", waveObject);
    auto& line = foam->AddComponent<Engine::LineRenderer>();
    line.points = {{0, 0, 0}, {1, 0, 0}};
    auto& deformer = foam->AddComponent<Wave::WaveGroundFoamDeformer>();
    deformer.waveCtrl = Ref<Wave::WaveController>(waveCtrl);
    deformer.thickness = 0.75f;
    Frames(1);
    EXPECT_FLOAT_EQ(line.widthMultiplier, 0.75f);
    EXPECT_EQ(line.points[1], glm::vec3(-100, 0, 0));
    // Later calls change nothing, whatever the wave does.
    waveCtrl->waveLength = 40;
    line.widthMultiplier = 3;
    deformer.UpdateLine();
    EXPECT_EQ(line.points[1], glm::vec3(-100, 0, 0));
    EXPECT_FLOAT_EQ(line.widthMultiplier, 3);
}

}  // namespace
