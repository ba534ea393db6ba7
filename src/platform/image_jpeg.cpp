// JPEG through libjpeg-turbo, the decoder the distributions and their fuzzers
// trust. Any warning (data cut short, a corrupt stream) refuses the picture:
// the library would otherwise make up the missing pixels.
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE declared first

#include <jpeglib.h>

#include "platform/image_formats.h"

namespace kollo2 {

namespace {
// A progressive picture passes over every block once a scan, however little
// data the scan holds: common files have about ten, and a few thousand would
// keep the decoder busy for minutes.
constexpr int MostScans = 100;

// Lives in the caller of the function that calls setjmp, so that nothing the
// decoding changes is a local of that function when longjmp returns to it.
struct JpegSession {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf failed{};
};

[[noreturn]] void Fail(j_common_ptr common) { std::longjmp(static_cast<JpegSession*>(common->client_data)->failed, 1); }

// Level -1 is a warning; the others are traces.
void FailOnWarning(j_common_ptr common, int level)
{
    if (level < 0)
        Fail(common);
}

void LimitScans(j_common_ptr common)
{
    if (reinterpret_cast<j_decompress_ptr>(common)->input_scan_number > MostScans)
        Fail(common);
}

// libjpeg reports errors by calling Fail, which jumps back here; only C frames
// of the library lie between, so no destructor is skipped.
bool Decode(JpegSession& s, std::span<const uint8_t> file, Image& image)
{
    if (setjmp(s.failed))
        return false;
    jpeg_create_decompress(&s.info);
    s.progress.progress_monitor = LimitScans;
    s.info.progress = &s.progress;
    jpeg_mem_src(&s.info, file.data(), file.size());
    if (jpeg_read_header(&s.info, TRUE) != JPEG_HEADER_OK || !WithinImageLimit(s.info.image_width, s.info.image_height))
        return false;
    s.info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&s.info);
    image.width = int(s.info.output_width);
    image.height = int(s.info.output_height);
    image.rgba.resize(size_t(image.width) * size_t(image.height) * 4);
    while (s.info.output_scanline < s.info.output_height) {
        JSAMPROW row = &image.rgba[size_t(s.info.output_scanline) * size_t(image.width) * 4];
        jpeg_read_scanlines(&s.info, &row, 1);
    }
    jpeg_finish_decompress(&s.info);
    return true;
}
} // namespace

bool DecodeJpeg(std::span<const uint8_t> file, Image& image, bool& hasAlpha)
{
    JpegSession session;
    session.info.err = jpeg_std_error(&session.errors);
    session.errors.error_exit = Fail;
    session.errors.emit_message = FailOnWarning;
    session.info.client_data = &session;
    const bool decoded = Decode(session, file, image);
    jpeg_destroy_decompress(&session.info);
    hasAlpha = false;
    return decoded;
}

} // namespace kollo2
