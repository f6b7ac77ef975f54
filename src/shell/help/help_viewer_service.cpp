#include "help_viewer_service.h"

namespace qx {

HelpViewerService::HelpViewerService(QWidget* owner) : owner_(owner) {}
void HelpViewerService::showContents() {}
void HelpViewerService::showTopic(int) {}

} // namespace qx
