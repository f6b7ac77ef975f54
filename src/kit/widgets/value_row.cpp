#include "value_row.h"

#include "controls.h"
#include "spin_button.h"

#include <QLabel>
#include <QScrollBar>

namespace qx {

void ValueRow::show(const QString& captionText, const QString& valueText) const {
    if (caption && caption->text() != captionText) caption->setText(captionText);
    if (value) {
        if (value->caption() != captionText) value->setCaption(captionText);
        value->setValue(valueText);
    }
    // The spin button keeps its own caption, the value without its unit ("Length"), so
    // its arrows stay "Increase Length" whatever units are shown.
    if (spin) spin->setValueText(valueText);
    if (bar && bar->accessibleName() != captionText) bar->setAccessibleName(captionText);
}

void ValueRow::setEnabled(bool on) const {
    if (spin) spin->setEnabled(on);
    if (bar) bar->setEnabled(on);
}

} // namespace qx
