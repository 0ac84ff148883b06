/*
 * Owns the single GL ES 3 device and turns a DrawList into few indexed draw calls. A caller
 * creates the device, offscreen or around an existing window and context, binds a target, clears
 * it and calls Draw. What was drawn into an offscreen slot can then go through the post shader
 * with Composite, onto the target bound at that moment. Programs are compiled on first use and
 * cached by name, and textures are uploaded when a draw binds them. All of it works on GL's global
 * state, so the device's context must be current.
 */
#include "engine/render/Gpu.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include <glm/gtc/type_ptr.hpp>

#include "engine/device/Log.h"
#include "engine/render/Draw.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Mesa's driver, once unloaded, leaves allocations that the leak checker cannot trace; keeping it loaded
// keeps the checker quiet about what is not ours.
extern "C" int dlclose(void*) { return 0; }
#endif
#endif

namespace Engine {
namespace {

constexpr GLuint PositionAttribute = 0, UvAttribute = 1, ColorAttribute = 2;
constexpr int MaxTextureUnits = 8;
constexpr int OffscreenSlots = 2;
// Drivers that report their memory do it through one of these.
constexpr GLenum GpuMemoryInfoTotalNVX = 0x9048;
constexpr GLenum TextureFreeMemoryATI = 0x87FC;

// The one live device, or null. CreateOffscreen and CreateForWindow set it and Destroy clears it.
GpuDevice* device = nullptr;

// The type is kept because it decides how a property value is converted on its way to GL.
struct Uniform {
    GLint location = -1;
    GLenum type = 0;
};

struct Program {
    // 0 marks a shader that failed to load.
    GLuint id = 0;
    GLint viewProjection = -1;
    GLint texture = -1;
    std::map<std::string, Uniform, std::less<>> uniforms;
    // A program keeps its uniforms from one draw to the next: the ones the last draw set, to be put back
    // to zero before a draw that does not set them (a scrolled `_Offset` must not move the next sprite).
    mutable std::vector<const Uniform*> setByLastDraw;
};

struct Offscreen {
    GLuint framebuffer = 0;
    GLuint texture = 0;
    int width = 0, height = 0;
};

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// Returns 0 after logging when the source does not compile, so the caller has nothing to delete.
GLuint Compile(GLenum kind, const std::string& source, const std::string& name) {
    GLuint s = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error("shader {} does not compile: {}", name, log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Deletes a texture's GL objects and zeroes the names, so that the next use makes them again.
// InitState hands it to the texture code, and BindTexture calls it before it rebuilds a render
// target. Without a device it does nothing.
void ForgetTexture(Texture& t) {
    if (!device || !t.glName) return;
    GLuint name = t.glName;
    glDeleteTextures(1, &name);
    t.glName = 0;
    if (t.isRenderTarget) {
        auto& rt = static_cast<RenderTexture&>(t);
        GLuint fb = rt.glFramebuffer;
        if (fb) glDeleteFramebuffers(1, &fb);
        rt.glFramebuffer = 0;
    }
}

}  // namespace

struct GpuDevice::Impl {
    std::vector<std::string> shaderFolders;
    std::map<std::string, Program, std::less<>> programs;
    // The vertex array remembers the attribute layout and the index buffer bound to it.
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLuint emptyVao = 0;  // for the full-screen pass, which reads no vertices
    // Bytes allocated in each buffer, not bytes in use; Upload grows them.
    std::size_t vboBytes = 0, iboBytes = 0;
    GLuint white = 0, clear = 0;
    std::array<Offscreen, OffscreenSlots> offscreen{};
    // Size of the bound target in pixels, which Draw needs to turn clip rectangles into scissor
    // boxes.
    int targetWidth = 1, targetHeight = 1;
    bool flipTarget = false;

    // Kept between frames so that drawing allocates nothing once warm.
    std::vector<std::uint32_t> indices;
    // Commands drawn with one call. Draw uses indexCount first as a total, then as a write
    // position while it copies indices.
    struct Batch {
        std::uint32_t command;  // the first command of the batch
        std::uint32_t firstIndex, indexCount;
        glm::vec4 box;  // what its commands cover on the target, in clip units: min x, min y, max x, max y
    };
    std::vector<Batch> batches;
    std::vector<std::uint32_t> batchOf;  // each command's batch

    // A failed load stays in the cache with id 0, so a broken shader is compiled and logged once,
    // not on every draw. Map nodes do not move, so the returned pointer holds while other shaders
    // load, until SetShaderFolders or Destroy.
    const Program* Find(std::string_view name) {
        if (auto it = programs.find(name); it != programs.end()) return it->second.id ? &it->second : nullptr;
        Program& p = programs[std::string(name)];
        p = Load(name);
        return p.id ? &p : nullptr;
    }

    bool ReadShader(std::string_view name, std::string_view ending, std::string& out) const {
        // The first folder that has the file wins, so earlier folders override later ones.
        for (auto& folder : shaderFolders)
            if (ReadFile(folder + "/" + std::string(name) + std::string(ending), out)) return true;
        return false;
    }

    // Any failure returns a Program with id 0, after logging and freeing what was made so far.
    Program Load(std::string_view name) {
        Program p;
        std::string vs, fs;
        // A shader without its own vertex stage uses the sprite's.
        if (!ReadShader(name, ".vert", vs) && !ReadShader("sprite", ".vert", vs)) {
            Log::Error("no vertex shader for {} in assets/shaders", name);
            return p;
        }
        if (!ReadShader(name, ".frag", fs)) {
            Log::Error("no shader {} in assets/shaders", name);
            return p;
        }
        // Both stages are compiled before either is checked, so one attempt logs the errors of
        // both.
        GLuint v = Compile(GL_VERTEX_SHADER, vs, std::string(name) + ".vert");
        GLuint f = Compile(GL_FRAGMENT_SHADER, fs, std::string(name) + ".frag");
        if (!v || !f) {
            if (v) glDeleteShader(v);
            if (f) glDeleteShader(f);
            return p;
        }
        GLuint id = glCreateProgram();
        glAttachShader(id, v);
        glAttachShader(id, f);
        // Locations take effect only at link time, so they are bound before it. They must match
        // the layout that InitState sets up, which every program shares.
        glBindAttribLocation(id, PositionAttribute, "aPosition");
        glBindAttribLocation(id, UvAttribute, "aUv");
        glBindAttribLocation(id, ColorAttribute, "aColor");
        glLinkProgram(id);
        // The program keeps attached shaders alive; this only lets them go with it.
        glDeleteShader(v);
        glDeleteShader(f);
        GLint ok = 0;
        glGetProgramiv(id, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            glGetProgramInfoLog(id, sizeof log, nullptr, log);
            Log::Error("shader {} does not link: {}", name, log);
            glDeleteProgram(id);
            return p;
        }
        p.id = id;
        p.viewProjection = glGetUniformLocation(id, "uViewProjection");
        p.texture = glGetUniformLocation(id, "uTexture");
        GLint count = 0;
        glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
        for (GLint i = 0; i < count; ++i) {
            char uname[128];
            GLint size = 0;
            GLenum type = 0;
            glGetActiveUniform(id, static_cast<GLuint>(i), sizeof uname, nullptr, &size, &type, uname);
            // Keyed by the name GL reports, which is the name a material property must have to
            // reach this uniform.
            Uniform u{glGetUniformLocation(id, uname), type};
            p.uniforms[uname] = u;
        }
        return p;
    }

    /// The GL format of a texture's pixels.
    static GLenum PixelsOf(Texture::Format format) {
        return format == Texture::Format::Coverage8 ? GL_RED : GL_RGBA;
    }

    // Leaves the new texture bound to the active unit, which Bind relies on for the uploads that
    // follow. With null pixels the contents are undefined.
    GLuint MakeTexture(int w, int h, const void* pixels, Texture::Format format = Texture::Format::Rgba8) {
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        if (format == Texture::Format::Coverage8) {
            // One channel, read as premultiplied white of that coverage in every channel.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
            // Red is repeated into the other three channels, so a stored 128 reads as (128, 128,
            // 128, 128) and works with the premultiplied blending.
            for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        }
        // There are no mipmaps, and GL's default minifying filter expects them; without this the
        // texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return t;
    }

    // Acts on the texture bound to the active unit, so it must follow the bind.
    static void Sampling(const Texture& t) {
        GLint filter = t.smooth ? GL_LINEAR : GL_NEAREST;
        GLint wrap = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }

    /// Binds a texture to a unit, uploading what changed since it was last drawn.
    void Bind(int unit, const Texture* ct) {
        // Selected first, because the binds, uploads and sampling settings below all act on the
        // active unit.
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        if (!ct) {
            glBindTexture(GL_TEXTURE_2D, white);
            return;
        }
        // Draw lists hold const textures, but the GL name and the pending patches change as a
        // texture is uploaded.
        auto& t = const_cast<Texture&>(*ct);
        if (t.isRenderTarget) {
            // Nothing drawn into it yet: it shows nothing.
            glBindTexture(GL_TEXTURE_2D, t.glName ? t.glName : clear);
            if (t.glName) Sampling(t);
            return;
        }
        if (t.Width() <= 0 || t.Height() <= 0) {
            glBindTexture(GL_TEXTURE_2D, clear);
            return;
        }
        if (!t.glName) {
            // When the texture is not ready, its name stays 0, so the next draw that uses it tries
            // again.
            if (!t.BeforeUpload()) {
                glBindTexture(GL_TEXTURE_2D, clear);
                return;
            }
            // Without pixels in memory the texture starts transparent, and the patches below fill
            // in the parts that exist.
            const bool whole = !t.Pixels().empty();
            t.glName =
                MakeTexture(t.Width(), t.Height(), whole ? t.Pixels().data() : nullptr, t.PixelFormat());
            if (!whole) MakeTransparent(t);
        } else {
            glBindTexture(GL_TEXTURE_2D, t.glName);
            // Nothing changed, so the upload is skipped. Sampling is skipped too: a change to
            // smooth or repeat reaches GL with the next upload.
            if (t.Patches().empty()) return;
        }
        for (const Texture::Patch& p : t.Patches())
            glTexSubImage2D(GL_TEXTURE_2D, 0, p.x, p.y, p.width, p.height, PixelsOf(t.PixelFormat()),
                            GL_UNSIGNED_BYTE, p.data.data());
        t.Uploaded();  // the copy here is the only whole one now
        Sampling(t);
    }

    /// Makes the bound texture transparent: a new one's pixels are undefined.
    static void MakeTransparent(const Texture& t) {
        const int w = t.Width(), h = t.Height(), rowBytes = w * t.BytesPerPixel();
        // Clears in strips of about 1 MB to keep the zero buffer small. A 2048 by 2048 RGBA
        // texture has rows of 8192 bytes, so it takes 16 strips of 128 rows. A row longer than 1
        // MB still gets a strip of its own.
        const int rows = std::clamp((1 << 20) / std::max(rowBytes, 1), 1, h);
        const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(rowBytes) *
                                              static_cast<std::size_t>(rows));
        for (int y = 0; y < h; y += rows)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, w, std::min(rows, h - y), PixelsOf(t.PixelFormat()),
                            GL_UNSIGNED_BYTE, zeros.data());
    }

    // Source colours are premultiplied, so Alpha and Additive take them with factor one; scaling
    // by alpha again would darken soft edges.
    void Blend(BlendMode mode) {
        switch (mode) {
            case BlendMode::Alpha:
                glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
            case BlendMode::Additive:
                glBlendFunc(GL_ONE, GL_ONE);
                break;
            case BlendMode::Multiply:
                // Gives source * target + target * (1 - alpha), so a fully transparent pixel
                // leaves the target as it was.
                glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
                break;
        }
    }

    /// Puts a number or vector uniform back to zero, its value in a shader that nobody sets.
    static void ResetValue(const Uniform& u) {
        switch (u.type) {
            case GL_FLOAT:
                glUniform1f(u.location, 0);
                break;
            case GL_INT:
            case GL_BOOL:
                glUniform1i(u.location, 0);
                break;
            case GL_FLOAT_VEC2:
                glUniform2f(u.location, 0, 0);
                break;
            case GL_FLOAT_VEC3:
                glUniform3f(u.location, 0, 0, 0);
                break;
            case GL_FLOAT_VEC4:
                glUniform4f(u.location, 0, 0, 0, 0);
                break;
            // Samplers and other types keep their last value.
            default:
                break;
        }
    }

    // Sets one uniform of the program in use, converting by the uniform's type. A value that does
    // not fit, such as a float for a vector, is ignored and the uniform keeps what it had.
    // nextUnit advances for each texture bound.
    void SetValue(const Uniform& u, const MaterialProperties::Value& value, int& nextUnit) {
        switch (u.type) {
            case GL_FLOAT:
                if (auto* f = std::get_if<float>(&value))
                    glUniform1f(u.location, *f);
                else if (auto* i = std::get_if<int>(&value))
                    glUniform1f(u.location, static_cast<float>(*i));
                break;
            case GL_INT:
            case GL_BOOL:
                // Rounds to the nearest, where MaterialProperties::GetInt cuts off: 2.7 becomes 3
                // here and 2 there.
                if (auto* i = std::get_if<int>(&value))
                    glUniform1i(u.location, *i);
                else if (auto* f = std::get_if<float>(&value))
                    glUniform1i(u.location, static_cast<int>(std::lround(*f)));
                break;
            case GL_FLOAT_VEC2:
            case GL_FLOAT_VEC3:
            case GL_FLOAT_VEC4:
                if (auto* v = std::get_if<glm::vec4>(&value)) {
                    if (u.type == GL_FLOAT_VEC2)
                        glUniform2f(u.location, v->x, v->y);
                    else if (u.type == GL_FLOAT_VEC3)
                        glUniform3f(u.location, v->x, v->y, v->z);
                    else
                        glUniform4f(u.location, v->x, v->y, v->z, v->w);
                }
                break;
            case GL_SAMPLER_2D:
                // Draw starts at unit 1, since unit 0 holds the command's own texture, so seven
                // units are left for properties. A sampler set by both the material and the
                // renderer uses two of them.
                if (auto* t = std::get_if<const Texture*>(&value); t && nextUnit < MaxTextureUnits) {
                    Bind(nextUnit, *t);
                    glUniform1i(u.location, nextUnit);
                    ++nextUnit;
                }
                break;
            default:
                break;
        }
    }

    // Replaces the buffer's contents from its start and leaves it bound. Growth at least doubles:
    // with 1000 bytes allocated, 1200 needed allocates 2000, and 5000 needed allocates 5000. For
    // the index buffer, the vertex array must be bound first, since that binding belongs to it.
    void Upload(GLenum target, GLuint buffer, std::size_t& capacity, const void* data, std::size_t bytes) {
        glBindBuffer(target, buffer);
        if (bytes > capacity) {
            capacity = std::max(bytes, capacity * 2);
            glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    }
};

GpuDevice::GpuDevice() : impl(std::make_unique<Impl>()) {}

// Defined here, where Impl is a complete type. It frees no GL objects; Destroy does that while the
// context is still current.
GpuDevice::~GpuDevice() = default;

GpuDevice* GpuDevice::Get() { return device; }

namespace {
// Makes the shared GL objects and sets the state that drawing later takes for granted. Needs the
// device's context to be current.
void InitState(GpuDevice::Impl& s) {
    s.shaderFolders = {KIRO_ASSET_DIR "/shaders"};
    glGenVertexArrays(1, &s.emptyVao);
    glGenVertexArrays(1, &s.vao);
    glGenBuffers(1, &s.vbo);
    glGenBuffers(1, &s.ibo);
    glBindVertexArray(s.vao);
    // Each attribute pointer records the buffer bound at this moment, so the bind comes first.
    // Upload reallocates under the same buffer name, which keeps the layout valid.
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ibo);
    glEnableVertexAttribArray(PositionAttribute);
    glEnableVertexAttribArray(UvAttribute);
    glEnableVertexAttribArray(ColorAttribute);
    glVertexAttribPointer(PositionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(UvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    // Normalized, so bytes 0..255 reach the shader as 0..1.
    glVertexAttribPointer(ColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    // White leaves a vertex colour unchanged when multiplied, for commands without a texture;
    // clear stands in for textures that have no contents yet.
    const std::uint8_t white[4] = {255, 255, 255, 255}, clear[4] = {0, 0, 0, 0};
    s.white = s.MakeTexture(1, 1, white);
    s.clear = s.MakeTexture(1, 1, clear);
    // Order comes from the sorted list alone, so depth testing is off. Culling is off because
    // flipping the target reverses the winding.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Rows are packed without padding. With GL's default of 4, a one-channel row of 5 bytes would
    // be read as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    Detail::SetTextureForgetter(&ForgetTexture);
}
}  // namespace

// Succeeds at once if a device exists, even one made for a window. On failure it fills error and
// leaves no device.
bool GpuDevice::CreateOffscreen(std::string& error) {
    if (device) return true;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // Pictures need no display: the offscreen driver gives a context anywhere.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = fmt::format("no video: {}", SDL_GetError());
            return false;
        }
    }
    // These must be set before the window is created, since the window's pixel format depends on
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* w = SDL_CreateWindow("offscreen", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!w) {
        error = fmt::format("no GL surface: {}", SDL_GetError());
        return false;
    }
    SDL_GLContext c = SDL_GL_CreateContext(w);
    if (!c) {
        error = fmt::format("no GL ES 3 context: {}", SDL_GetError());
        SDL_DestroyWindow(w);
        return false;
    }
    device = new GpuDevice();
    device->context = c;
    device->surface = w;  // a hidden window that only carries the context
    device->ownsContext = true;
    InitState(*device->impl);
    static bool registered = false;
    // Registered once, however often a device is created and destroyed. Destroy does nothing when
    // none is left.
    if (!registered) std::atexit([] { GpuDevice::Destroy(); });
    registered = true;
    return true;
}

// Replaces any earlier device. It does not set ownsContext, so Destroy frees the device's GL
// objects but leaves the window and context to the caller.
GpuDevice& GpuDevice::CreateForWindow(void* sdlWindow, void* glContext) {
    if (device) Destroy();
    // InitState makes GL objects in whichever context is current, so this must come first.
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(sdlWindow), static_cast<SDL_GLContext>(glContext));
    device = new GpuDevice();
    device->window = sdlWindow;
    device->surface = sdlWindow;
    device->context = glContext;
    InitState(*device->impl);
    return *device;
}

void GpuDevice::Destroy() {
    if (!device) return;
    // GL names mean something only in their own context, and another one may be current by now.
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(device->surface),
                       static_cast<SDL_GLContext>(device->context));
    auto& s = *device->impl;
    for (auto& [name, p] : s.programs)
        if (p.id) glDeleteProgram(p.id);
    for (auto& o : s.offscreen) {
        if (o.framebuffer) glDeleteFramebuffers(1, &o.framebuffer);
        if (o.texture) glDeleteTextures(1, &o.texture);
    }
    glDeleteTextures(1, &s.white);
    glDeleteTextures(1, &s.clear);
    glDeleteBuffers(1, &s.vbo);
    glDeleteBuffers(1, &s.ibo);
    glDeleteVertexArrays(1, &s.vao);
    glDeleteVertexArrays(1, &s.emptyVao);
    // From here on, textures that go away no longer call into a device that is being removed.
    Detail::SetTextureForgetter(nullptr);
    if (device->ownsContext) {
        // The context is released before it is deleted, and the window goes last because the
        // context was made for it.
        SDL_GL_MakeCurrent(nullptr, nullptr);
        if (device->context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(device->context));
        if (device->surface) SDL_DestroyWindow(static_cast<SDL_Window*>(device->surface));
    }
    delete device;
    device = nullptr;
}

void GpuDevice::SetShaderFolders(std::vector<std::string> folders) {
    // An unchanged list keeps the compiled programs. A new one drops them all, including failed
    // entries, so shaders missing before are looked for again.
    if (folders != impl->shaderFolders) {
        impl->shaderFolders = std::move(folders);
        for (auto& [name, p] : impl->programs)
            if (p.id) glDeleteProgram(p.id);
        impl->programs.clear();
    }
}

// Megabytes, or 0 when the driver does not say. One extension gives total memory and the other
// free memory, so the two figures do not mean the same.
int GpuDevice::ReportedMemoryMB() const {
    const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!ext) return 0;
    // Room for four, because the second query writes four values; only the first is used.
    GLint kb[4] = {};
    if (std::strstr(ext, "GL_NVX_gpu_memory_info")) {
        glGetIntegerv(GpuMemoryInfoTotalNVX, kb);
        return kb[0] / 1024;
    }
    if (std::strstr(ext, "GL_ATI_meminfo")) {
        glGetIntegerv(TextureFreeMemoryATI, kb);
        return kb[0] / 1024;
    }
    return 0;
}

// Clear, Draw and Composite go to whichever target was bound last, so one of the Bind calls comes
// before them.
void GpuDevice::BindScreen(int w, int h) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    impl->targetWidth = w;
    impl->targetHeight = h;
    impl->flipTarget = false;
}

void GpuDevice::BindTexture(RenderTexture& t) {
    // A changed version means the texture and framebuffer are out of date, so both are made again.
    // The new pixels are undefined until the target is cleared or drawn over.
    if (!t.glFramebuffer || t.framebufferVersion != t.Version()) {
        ForgetTexture(t);
        t.glName = impl->MakeTexture(t.Width(), t.Height(), nullptr);
        GLuint fb = 0;
        glGenFramebuffers(1, &fb);
        glBindFramebuffer(GL_FRAMEBUFFER, fb);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.glName, 0);
        t.glFramebuffer = fb;
        t.framebufferVersion = t.Version();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, t.glFramebuffer);
    glViewport(0, 0, t.Width(), t.Height());
    impl->targetWidth = t.Width();
    impl->targetHeight = t.Height();
    // Drawn upside down, so that its first row is the top of the picture like every other texture's.
    impl->flipTarget = true;
}

// The slot is kept in range, so 5 means slot 1 and -1 means slot 0. Its texture is kept while the
// size stays the same; a new size loses the old contents.
void GpuDevice::BindOffscreen(int slot, int w, int h) {
    auto& o = impl->offscreen[static_cast<std::size_t>(std::clamp(slot, 0, OffscreenSlots - 1))];
    if (!o.framebuffer || o.width != w || o.height != h) {
        if (o.framebuffer) glDeleteFramebuffers(1, &o.framebuffer);
        if (o.texture) glDeleteTextures(1, &o.texture);
        o.texture = impl->MakeTexture(w, h, nullptr);
        glGenFramebuffers(1, &o.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, o.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, o.texture, 0);
        o.width = w;
        o.height = h;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, o.framebuffer);
    glViewport(0, 0, w, h);
    impl->targetWidth = w;
    impl->targetHeight = h;
    impl->flipTarget = false;
}

void GpuDevice::Clear(Color c) {
    // Premultiplied like everything drawn later: {1, 0.5, 0, 0.5} clears to (0.5, 0.25, 0, 0.5).
    float a = std::clamp(c.a, 0.0f, 1.0f);
    glClearColor(c.r * a, c.g * a, c.b * a, a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Works in four steps: assign commands to batches, lay their indices out batch by batch, upload,
// then issue one draw call per batch. The list should be sorted already, since commands are taken
// in their stored order. The stats are added to, not reset, so several calls sum up.
void GpuDevice::Draw(const DrawList& list, const glm::mat4& viewProjectionIn, FrameStats& stats) {
    auto& s = *impl;
    const auto& commands = list.Commands();
    if (commands.empty()) return;
    glm::mat4 viewProjection = viewProjectionIn;
    // Negates y after projection. The scissor boxes below use the same matrix, so they flip along
    // with the picture.
    if (s.flipTarget)
        viewProjection = glm::mat4(1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1) * viewProjection;

    // Commands that share texture, material, values and clip become one draw call: consecutive ones, and
    // a later one that overlaps nothing drawn between them on the target, so that drawing it earlier
    // changes no pixel (sprites of one order on two atlas pages, the interface's art and its text).
    constexpr int LookBack = 32;
    constexpr float Everywhere = 1e30f;
    // The pointers are compared first because it is cheap; only two different sets are compared
    // value by value. A set and a null do not match.
    auto sameState = [](const DrawCommand& a, const DrawCommand& b) {
        return a.texture == b.texture && a.material == b.material && a.clip == b.clip &&
               (a.properties == b.properties ||
                (a.properties && b.properties && *a.properties == *b.properties));
    };
    s.batches.clear();
    s.batchOf.resize(commands.size());
    const auto& listIndices = list.Indices();
    const auto& vertices = list.Vertices();
    float covered = 0;
    for (std::uint32_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        // Overdraw: the triangles' area on the target, each cut to the target's square.
        glm::vec4 box{Everywhere, Everywhere, -Everywhere, -Everywhere};
        // A trailing group of fewer than three indices is skipped.
        for (std::uint32_t k = 0; k + 2 < c.indexCount; k += 3) {
            glm::vec2 p[3];
            bool behind = false;
            for (int j = 0; j < 3; ++j) {
                const glm::vec3& v =
                    vertices[c.firstVertex + listIndices[c.firstIndex + k + static_cast<std::uint32_t>(j)]]
                        .position;
                glm::vec4 clipPos = viewProjection * glm::vec4(v, 1);
                // A corner at or behind the camera has no usable position on the target. The box
                // then covers everything, so no later command is moved ahead across this one, and
                // the triangle is left out of the overdraw.
                if (clipPos.w <= 1e-6f) behind = true;
                p[j] = glm::clamp(glm::vec2(clipPos) / clipPos.w, glm::vec2(-1), glm::vec2(1));
                box = {std::min(box.x, p[j].x), std::min(box.y, p[j].y), std::max(box.z, p[j].x),
                       std::max(box.w, p[j].y)};
            }
            if (behind) {
                box = {-Everywhere, -Everywhere, Everywhere, Everywhere};
                continue;
            }
            covered +=
                std::abs((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y)) *
                0.5f;
        }
        int join = -1;
        // Walks back from the newest batch. With art from page 1, art from page 2, then art from
        // page 1 again that does not touch page 2's, the third command joins the first and two
        // calls do the work of three. The state is tested before the overlap because drawing over
        // one's own batch keeps the order anyway.
        for (int b = static_cast<int>(s.batches.size()) - 1, looked = 0; b >= 0 && looked < LookBack;
             --b, ++looked) {
            const Impl::Batch& batch = s.batches[static_cast<std::size_t>(b)];
            if (sameState(commands[batch.command], c)) {
                join = b;
                break;
            }
            // Touching counts as overlapping: an edge's pixels may be shared.
            if (batch.box.x <= box.z && box.x <= batch.box.z && batch.box.y <= box.w && box.y <= batch.box.w)
                break;
        }
        if (join < 0) {
            join = static_cast<int>(s.batches.size());
            s.batches.push_back({i, 0, 0, box});
        } else {
            // The box grows with each command that joins, so later overlap tests see all that the
            // batch covers.
            glm::vec4& b = s.batches[static_cast<std::size_t>(join)].box;
            b = {std::min(b.x, box.x), std::min(b.y, box.y), std::max(b.z, box.z), std::max(b.w, box.w)};
        }
        s.batchOf[i] = static_cast<std::uint32_t>(join);
        s.batches[static_cast<std::size_t>(join)].indexCount += c.indexCount;
    }
    // Each batch's indices together, its commands in their order.
    std::uint32_t total = 0;
    // Running totals give each batch its place: counts of 6, 12 and 6 start at 0, 6 and 18. The
    // count returns to 0 to serve as a write position, and is whole again after the copy.
    for (auto& b : s.batches) {
        b.firstIndex = total;
        total += b.indexCount;
        b.indexCount = 0;
    }
    s.indices.resize(total);
    for (std::uint32_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        Impl::Batch& b = s.batches[s.batchOf[i]];
        // Turns indices relative to a command into indices into the whole vertex array: with
        // firstVertex 100, index 2 becomes 102. The sum may pass 16 bits, hence the 32-bit
        // indices.
        for (std::uint32_t k = 0; k < c.indexCount; ++k)
            s.indices[b.firstIndex + b.indexCount + k] = c.firstVertex + listIndices[c.firstIndex + k];
        b.indexCount += c.indexCount;
    }
    // The target spans 2 by 2 clip units, an area of 4, so a quad that fills it counts as 1.
    stats.overdraw += covered / 4;
    stats.commands += static_cast<int>(commands.size());

    // Bound before the uploads, because binding the index buffer changes the current vertex array.
    glBindVertexArray(s.vao);
    s.Upload(GL_ARRAY_BUFFER, s.vbo, s.vboBytes, vertices.data(), vertices.size() * sizeof(Vertex));
    s.Upload(GL_ELEMENT_ARRAY_BUFFER, s.ibo, s.iboBytes, s.indices.data(),
             s.indices.size() * sizeof(std::uint32_t));

    const Program* current = nullptr;
    bool scissor = false;
    std::vector<const Uniform*> setNow;
    for (const auto& b : s.batches) {
        const DrawCommand& c = commands[b.command];
        std::string_view shader =
            c.material ? std::string_view(c.material->shader) : std::string_view("sprite");
        const Program* p = s.Find(shader);
        // A shader that cannot be loaded falls back to the sprite shader, so the shape still
        // shows.
        if (!p) p = s.Find("sprite");
        if (!p) return;
        if (p != current) {
            glUseProgram(p->id);
            current = p;
        }
        if (p->viewProjection >= 0)
            glUniformMatrix4fv(p->viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        s.Blend(c.material ? c.material->blend : BlendMode::Alpha);
        s.Bind(0, c.texture);
        if (p->texture >= 0) glUniform1i(p->texture, 0);
        int unit = 1;
        setNow.clear();
        // Names the shader does not have are skipped. Each uniform found is noted, so that the
        // reset below leaves it alone.
        auto apply = [&](const MaterialProperties* props) {
            if (!props) return;
            for (auto& [name, value] : props->All())
                if (auto u = p->uniforms.find(name); u != p->uniforms.end()) {
                    s.SetValue(u->second, value, unit);
                    setNow.push_back(&u->second);
                }
        };
        // The material goes first, so the renderer's own values overwrite it where both name a
        // uniform.
        if (c.material) apply(&c.material->properties);
        apply(c.properties);
        // Runs after both sets are applied; earlier, it would zero uniforms that this draw is
        // about to use or has not listed yet.
        for (const Uniform* u : p->setByLastDraw)
            if (std::find(setNow.begin(), setNow.end(), u) == setNow.end()) s.ResetValue(*u);
        p->setByLastDraw.assign(setNow.begin(), setNow.end());

        // An unclipped command holds plus and minus 1e30, so limits of 1e29 tell it apart without
        // an exact comparison.
        bool clipped = c.clip.x > -1e29f || c.clip.y > -1e29f || c.clip.z < 1e29f || c.clip.w < 1e29f;
        if (clipped) {
            // Projects two opposite corners in the plane z = 0. The minimum and maximum below put
            // them back in order when the flip swaps top and bottom. On a target 200 wide, clip
            // positions -0.5 and 0.5 become pixels 50 and 150.
            glm::vec4 a = viewProjection * glm::vec4(c.clip.x, c.clip.y, 0, 1);
            glm::vec4 z = viewProjection * glm::vec4(c.clip.z, c.clip.w, 0, 1);
            glm::vec2 na = glm::vec2(a) / a.w, nz = glm::vec2(z) / z.w;
            glm::vec2 lo = (glm::min(na, nz) * 0.5f + 0.5f) * glm::vec2(s.targetWidth, s.targetHeight);
            glm::vec2 hi = (glm::max(na, nz) * 0.5f + 0.5f) * glm::vec2(s.targetWidth, s.targetHeight);
            // Rounds outward, so pixels that are partly inside stay: 10.4 to 20.2 becomes 10 to
            // 21.
            int x0 = static_cast<int>(std::floor(lo.x)), y0 = static_cast<int>(std::floor(lo.y));
            int x1 = static_cast<int>(std::ceil(hi.x)), y1 = static_cast<int>(std::ceil(hi.y));
            if (!scissor) glEnable(GL_SCISSOR_TEST);
            glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
            scissor = true;
        } else if (scissor) {
            glDisable(GL_SCISSOR_TEST);
            scissor = false;
        }
        // With an index buffer bound, the last argument is a byte offset into it: firstIndex 18
        // gives 72.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<std::uintptr_t>(b.firstIndex) * sizeof(std::uint32_t)));
        ++stats.drawCalls;
    }
    // The scissor also limits glClear, so leaving it on would cut the next target's clear.
    if (scissor) glDisable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
}

// Draws the slot's texture through the post shader onto the bound target. Bind another target
// first: in GL, reading a texture while drawing into it is undefined. Without the shader, or when
// the slot was never bound, it draws nothing.
void GpuDevice::Composite(int slot, const PostSettings& post, FrameStats& stats) {
    auto& s = *impl;
    const auto& o = s.offscreen[static_cast<std::size_t>(std::clamp(slot, 0, OffscreenSlots - 1))];
    const Program* p = s.Find("post");
    if (!p || !o.texture) return;
    glUseProgram(p->id);
    // The result replaces what the target held, instead of blending with it.
    glBlendFunc(GL_ONE, GL_ZERO);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, o.texture);
    if (p->texture >= 0) glUniform1i(p->texture, 0);
    auto set1 = [&](const char* name, float v) {
        // A setting the shader does not use has no uniform and is skipped.
        if (auto u = p->uniforms.find(name); u != p->uniforms.end()) glUniform1f(u->second.location, v);
    };
    auto set4 = [&](const char* name, glm::vec4 v) {
        if (auto u = p->uniforms.find(name); u != p->uniforms.end())
            glUniform4f(u->second.location, v.x, v.y, v.z, v.w);
    };
    set1("uSaturation", post.saturation);
    set1("uContrast", post.contrast);
    set4("uTint", post.tint);
    set1("uVignette", post.vignette);
    set1("uVignetteSmoothness", post.vignetteSmoothness);
    set4("uVignetteColor", post.vignetteColor);
    // One triangle over the whole target; the vertex stage makes it from the vertex index.
    glBindVertexArray(s.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    stats.overdraw += 1;
    // Puts back the blending for premultiplied colours.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Reads from the lower left of the framebuffer bound at the time, and returns the rows top first.
void GpuDevice::ReadPixels(int w, int h, std::vector<std::uint8_t>& rgba) {
    rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL's rows start at the bottom.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(w) * 4);
    // Swaps rows from the outside in. With 5 rows, 0 and 1 trade places with 4 and 3, and the
    // middle one stays.
    for (int y = 0; y < h / 2; ++y) {
        auto* a = rgba.data() + static_cast<std::size_t>(y) * row.size();
        auto* b = rgba.data() + static_cast<std::size_t>(h - 1 - y) * row.size();
        std::memcpy(row.data(), a, row.size());
        std::memcpy(a, b, row.size());
        std::memcpy(b, row.data(), row.size());
    }
}

void GpuDevice::Present() {
    // Only CreateForWindow sets window, so an offscreen device has nothing to swap.
    if (window) SDL_GL_SwapWindow(static_cast<SDL_Window*>(window));
}

}  // namespace Engine
