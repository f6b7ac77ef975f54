// Fuzzes the turtle-command interpreter of the line figures: any text draws without
// harm, at most one line per letter, each line finite and no longer than the largest
// count in either direction, and the figure ends where its last line does.
#include "fuzz_check.h"

#include "drawing_commands.h"
#include "recorder_surface.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using qx::fuzz::check;

std::string where(const qx::DrawOp& op) {
    return "(" + std::to_string(op.a.x()) + ", " + std::to_string(op.a.y()) + ") to (" +
           std::to_string(op.b.x()) + ", " + std::to_string(op.b.y()) + ")";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Pixel scale: user units are device units, so the recorded lines are in counts.
    qx::RecorderSurface surface;
    surface.setCurrent(100, 200);
    qx::drawCommands(surface, text);

    std::size_t letters = 0;
    for (char c : text)
        letters += std::isalpha(static_cast<unsigned char>(c)) ? 1 : 0;
    const auto& ops = surface.ops();
    check(ops.size() <= letters, "at most one line per command letter",
          std::to_string(ops.size()) + " for " + std::to_string(letters));

    double x = 100, y = 200;
    for (const qx::DrawOp& op : ops) {
        check(op.kind == qx::DrawOp::Line, "figures are lines only");
        check(std::isfinite(op.a.x()) && std::isfinite(op.a.y()) && std::isfinite(op.b.x()) &&
                  std::isfinite(op.b.y()),
              "lines are finite", where(op));
        const double dx = std::fabs(op.b.x() - op.a.x());
        const double dy = std::fabs(op.b.y() - op.a.y());
        check(dx <= qx::kMaxCommandCount && dy <= qx::kMaxCommandCount,
              "a line is no longer than the largest count", where(op));
        check(dx == 0 || dy == 0 || dx == dy, "lines run straight or at 45 degrees", where(op));
        check(op.a.x() == x && op.a.y() == y, "each line starts where the last one ended",
              where(op));
        x = op.b.x();
        y = op.b.y();
    }
    check(surface.currentX() == x && surface.currentY() == y,
          "the current point is the end of the last line");
    return 0;
}
