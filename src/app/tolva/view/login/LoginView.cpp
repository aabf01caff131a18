#include "app/tolva/view/login/LoginView.h"

#include "app/tolva/Exam.h"
#include "platform/device/Device.h"

namespace tolva {

void LoginView::setSettings(const Settings& settings)
{
    if (settings.ipMatchedProductCodes != productCodes())
        setSelectedProductCode(settings.ipMatchedProductCodes.value(0));
    lumio::LoginView::setSettings(settings);
    emit productCodesChanged();
}

QString LoginView::productVersionText() const
{
    return copy(Exam::moduleCopyId(productCode()));
}

void LoginView::openStorePage()
{
    if (settings().isPlatformiPad)
        openCopyLink("ipadRateLink");
    else if (settings().isPlatformAndroid)
        openCopyLink("androidRateLink");
}

} // namespace tolva
