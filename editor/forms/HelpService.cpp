#include "HelpService.h"

#include <QVariant>
#include <QWidget>

namespace {

class NoHelp : public HelpService {
 public:
  void Contents() override {}
  void Search() override {}
  void HelpOnHelp() override {}
  void Topic(int32_t) override {}
};

HelpService* installed = nullptr;

constexpr char kHelpContextProperty[] = "HelpContext";

}  // namespace

HelpService::~HelpService() = default;

HelpService& HelpService::Current() {
  static NoHelp none;
  return installed != nullptr ? *installed : none;
}

void HelpService::Install(HelpService* service) { installed = service; }

void SetHelpContext(QWidget* control, int32_t context) { control->setProperty(kHelpContextProperty, context); }

int32_t HelpContext(const QWidget* control) { return control->property(kHelpContextProperty).toInt(); }
