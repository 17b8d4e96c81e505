/*
 * Writes one tab-separated row for each frame shown, after a heading written at construction. Each
 * call takes the costs that the engine has gathered in a shared record, leaves an empty record for
 * the next frame, and adds the time since the row before.
 */
#include "platform/device/frame_trace.h"

#include <fmt/format.h>

#include <cstdlib>
#include <utility>

#include "platform/engine/frame_costs.h"
#include "platform/errors.h"
#include "platform/rendering.h"

namespace platform::device {
namespace {

using engine::Work;

double millisecondsBetween(std::chrono::steady_clock::time_point from,
                           std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double megabytes(std::size_t bytes) {
    return bytes / double(1 << 20);
}

}  // namespace

FrameTrace::FrameTrace() {
    const char* path = std::getenv("BRANKVEL_FRAME_TRACE");
    // With no path the file stays closed, which is how frameShown knows to write nothing.
    if (!path || !*path) return;
    file_.open(path);
    if (!file_) throw FatalError(fmt::format("Cannot write the frame trace {}", path));
    file_
        << "frame\tshown_at\tlength\tlogic\tcameras\tgui\tpresenting\tdecoded\tdecoding\tuploaded\tuploading"
           "\tcameras_drawn\tsight_changes\tquality\tpictures_mb\tmeshes_mb\n";
}

void FrameTrace::frameShown(const Uploads& uploads) {
    // Done before the check for an open file, so that costs do not pile up when no trace is
    // wanted.
    engine::FrameCosts costs = std::exchange(engine::frameCosts(), {});
    if (!file_.is_open()) return;
    const Clock::time_point now = Clock::now();
    const auto spent = [&](Work work) { return costs.millisecondsOf(work); };
    // The values must keep the order of the heading's columns. The first row's length is counted
    // from the construction of the trace.
    file_ << fmt::format(
        "{}\t{:.1f}\t{:.1f}\t{:.1f}\t{:.1f}\t{:.1f}\t{:.1f}\t{}\t{:.1f}\t{}\t{:.1f}\t{}\t{}\t{}\t{:.1f}\t{:."
        "1f}\n",
        ++frames_, millisecondsBetween(start_, now), millisecondsBetween(lastShown_, now), spent(Work::Logic),
        spent(Work::Cameras), spent(Work::Gui), spent(Work::Presenting), costs.timesOf(Work::Decoding),
        spent(Work::Decoding), costs.timesOf(Work::Uploading), spent(Work::Uploading),
        costs.timesOf(Work::Cameras), sightChanges(), qualityLevel(), megabytes(uploads.pictureBytes()),
        megabytes(uploads.meshBytes()));
    // Hands each row over at once, so the rows so far survive if the program stops abruptly.
    file_.flush();
    lastShown_ = now;
}

}  // namespace platform::device
