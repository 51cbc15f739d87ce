#include "HelpService.h"

#include <QVariant>
#include <QWidget>

#include "HelpViewer.h"

namespace {

HelpService* installed = nullptr;

constexpr char kHelpContextProperty[] = "HelpContext";

}  // namespace

HelpService::~HelpService() = default;

HelpService& HelpService::Current() {
  static HelpViewer viewer;
  return installed != nullptr ? *installed : viewer;
}

void HelpService::Install(HelpService* service) { installed = service; }

void SetHelpContext(QWidget* control, int32_t context) { control->setProperty(kHelpContextProperty, context); }

int32_t HelpContext(const QWidget* control) { return control->property(kHelpContextProperty).toInt(); }
