// A window opened, painted whole and closed again, over and over, and the heap in use
// meanwhile: whatever a closed window leaves behind in the program's shared caches shows
// as growth per opening. Heap figures, not times: the same on a loaded machine.
#pragma once

#include <QApplication>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <malloc.h>

namespace qx::test {

// Heap in use, small blocks and mapped large ones together.
inline std::size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// Opens the window `make` returns, paints all of it as the screen would and closes it.
inline void openPaintAndClose(const std::function<QWidget*()>& make) {
    QWidget* window = make();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QApplication::processEvents();
    (void)window->grab();
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Bytes the heap grew by per opening over `openings`, after `warmUp` openings have
// filled what is shared for good (fonts, the raster engine's helpers, the allocator's
// own tables).
inline long long heapGrowthPerOpening(const std::function<QWidget*()>& make, int warmUp,
                                      int openings) {
    for (int i = 0; i < warmUp; ++i)
        openPaintAndClose(make);
    const std::size_t before = heapInUse();
    for (int i = 0; i < openings; ++i)
        openPaintAndClose(make);
    return (static_cast<long long>(heapInUse()) - static_cast<long long>(before)) / openings;
}

} // namespace qx::test
