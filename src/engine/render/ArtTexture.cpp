/*
 * Renders an SVG to RGBA pixels on a worker thread and hands them over for upload. OnLoaded checks
 * the fields and fixes the path and size that the worker is given. BeforeUpload polls and
 * WaitUntilMade blocks, both starting the draw through StartDrawing if need be. They share one
 * future, whose validity tells whether a draw is started and not yet collected.
 */
#include "engine/render/ArtTexture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <chrono>

#include "engine/assets/Assets.h"
#include "engine/device/Log.h"
#include "engine/render/CairoPixels.h"

namespace Engine {
namespace {

ArtTexture::Drawn Draw(const std::string& file, int width, int height) {
    ArtTexture::Drawn out;
    GError* err = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &err);
    if (!handle) {
        out.error = err ? err->message : "cannot be read";
        if (err) g_error_free(err);
        return out;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // The document is scaled to fit this rectangle, so the fields set the pixel size, not the
    // SVG's own dimensions.
    RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle, cr, &viewport, &err)) {
        out.error = err ? err->message : "cannot be drawn";
        if (err) g_error_free(err);
    }
    // Cairo may hold back drawing, so the surface is flushed before its bytes are read directly.
    cairo_surface_flush(surface);
    if (out.error.empty()) {
        const std::uint8_t* px = cairo_image_surface_get_data(surface);
        // Cairo may pad its rows, so source rows advance by the stride while the output is packed:
        // a width of 1024 gives 4096 bytes a row.
        const int stride = cairo_image_surface_get_stride(surface);
        const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
        out.rgba.resize(rowBytes * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y)
            CairoRowToRGBA(px + static_cast<std::ptrdiff_t>(y) * stride,
                           out.rgba.data() + static_cast<std::size_t>(y) * rowBytes, width);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return out;
}

}  // namespace

REGISTER_DATA(ArtTexture, "Engine.ArtTexture");

ArtTexture::~ArtTexture() {
    // Waiting on a future without a state is undefined, hence the check.
    if (drawing.valid()) drawing.wait();
}

void ArtTexture::Describe(Fields& fields) {
    fields.Required("art", art);
    fields.Optional("width", sizeX);
    fields.Optional("height", sizeY);
    fields.Optional("repeat", wrap);
}

void ArtTexture::OnLoaded() {
    auto& assets = Assets::Get();
    file = assets.FilePath("art", art, ".svg");
    auto fail = [&](const std::string& why) { throw ContentError(file, 0, "art", why); };
    if (!assets.Exists("art", art, ".svg")) fail("no such art");
    // At the upper limit the pixels take 4096 * 4096 * 4 bytes, or 64 MiB.
    if (sizeX <= 0 || sizeY <= 0 || sizeX > 4096 || sizeY > 4096) fail("width and height run from 1 to 4096");
    width = sizeX;
    height = sizeY;
    repeat = wrap;
}

void ArtTexture::StartDrawing() const {
    // std::async copies the path and size, so the worker touches no member of this object.
    if (!drawing.valid()) drawing = std::async(std::launch::async, Draw, file, width, height);
}

bool ArtTexture::WaitUntilMade(double seconds) const {
    // Once BeforeUpload has collected the result the future is invalid, and without this test
    // StartDrawing would draw the art again.
    if (glName || !pixels.empty()) return true;  // uploaded, or drawn and waiting to be
    StartDrawing();
    return drawing.wait_for(std::chrono::duration<double>(seconds)) == std::future_status::ready;
}

bool ArtTexture::BeforeUpload() {
    StartDrawing();
    if (drawing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    // get() leaves the future invalid. After a failed draw rgba is empty, yet the result is still
    // true: the drawing is over.
    Drawn drawn = drawing.get();
    if (!drawn.error.empty()) Log::Error("art \"{}\" cannot be drawn: {}", art, drawn.error);
    pixels = std::move(drawn.rgba);
    return true;
}

}  // namespace Engine
