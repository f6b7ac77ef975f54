// A text a Qt-free model hands to its window to show: the window translates it (tr() in
// its own class, the context named here), and lupdate finds it through this mark, as it
// finds QT_TRANSLATE_NOOP (translations/CMakeLists.txt makes it an alias). The model
// itself sees the English text only.
//
//   static const char* const kMassCaption = QX_TR_NOOP("qx::PendulumWindow", "Mass (g)");
#pragma once

#define QX_TR_NOOP(context, text) text
