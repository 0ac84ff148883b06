#include "engine/render/ArtTexture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "engine/assets/Assets.h"

namespace Engine {

REGISTER_DATA(ArtTexture, "Engine.ArtTexture");

void ArtTexture::Describe(Fields& fields) {
    fields.Required("art", art);
    fields.Optional("width", sizeX);
    fields.Optional("height", sizeY);
    fields.Optional("repeat", wrap);
}

void ArtTexture::OnLoaded() {
    auto& assets = Assets::Get();
    std::string file = assets.FilePath("art", art, ".svg");
    auto fail = [&](const std::string& why) { throw ContentError(file, 0, "art", why); };
    if (!assets.Exists("art", art, ".svg")) fail("no such art");
    if (sizeX <= 0 || sizeY <= 0 || sizeX > 4096 || sizeY > 4096) fail("width and height run from 1 to 4096");

    GError* err = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &err);
    if (!handle) {
        std::string why = err ? err->message : "cannot be read";
        if (err) g_error_free(err);
        fail(why);
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sizeX, sizeY);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, static_cast<double>(sizeX), static_cast<double>(sizeY)};
    bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &err);
    cairo_surface_flush(surface);
    std::string why = drawn ? "" : (err ? err->message : "cannot be drawn");
    if (err) g_error_free(err);

    // Cairo gives premultiplied BGRA in native order; textures want premultiplied RGBA.
    const std::uint8_t* px = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(sizeX) * static_cast<std::size_t>(sizeY) * 4);
    for (int y = 0; y < sizeY; ++y)
        for (int x = 0; x < sizeX; ++x) {
            const std::uint8_t* s = px + static_cast<std::ptrdiff_t>(y) * stride + x * 4;
            std::uint8_t* d = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(sizeX) + x) * 4];
            d[0] = s[2], d[1] = s[1], d[2] = s[0], d[3] = s[3];
        }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    if (!drawn) fail(why);

    width = sizeX;
    height = sizeY;
    repeat = wrap;
    Write(0, 0, sizeX, sizeY, rgba.data(), sizeX * 4);
}

}  // namespace Engine
