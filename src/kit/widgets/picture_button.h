// A 3-D push button that may show a picture beside or instead of its caption. A caption's
// "&" stays its Alt accelerator. A screen reader reads the caption as it stands; a
// picture-only button is given an accessible name by its window.
#pragma once

#include "fitting_text.h"

#include <QPushButton>

namespace qx {

class PictureButton : public FittingPushButton {
    Q_OBJECT
  public:
    explicit PictureButton(const QString& caption = {}, QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    // The caption without its accelerator marks, for screen readers and tests.
    static QString plainCaption(const QString& caption);
};

} // namespace qx
