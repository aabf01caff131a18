/*
 * Keeps three things in step: the product codes on offer, the selected code and the buttons of the
 * module bar. New settings or new copy texts refill the bar, a press on it sets the selected code,
 * and a change of the selected code moves the bar's selection.
 */
#include "app/tolva/view/login/LoginView.h"

#include "app/tolva/Exam.h"
#include "platform/device/Device.h"
#include "platform/ui/ButtonBar.h"

namespace tolva {

void LoginView::setSettings(const Settings& settings)
{
    // productCodes() reads the stored settings, so the comparison has to come before the base
    // class replaces them.
    const bool isNewChoice = settings.ipMatchedProductCodes != productCodes();
    // The first code becomes the choice; an empty list gives an empty code.
    if (isNewChoice)
        setSelectedProductCode(settings.ipMatchedProductCodes.value(0));
    lumio::LoginView::setSettings(settings);
    // The bar is filled from productCodes(), which has the new list only after the base class
    // call.
    if (isNewChoice)
        fillModuleBar();
    emit productCodesChanged();
}

void LoginView::onSkinAttached()
{
    lumio::LoginView::onSkinAttached();
    m_moduleBar = part<ui::ButtonBar>("buttonBar");
    if (!m_moduleBar)
        return;
    base::on(m_moduleBar, &ui::ButtonBar::change, this,
             [this] { setSelectedProductCode(m_moduleBar->selectedData()); });
    // A code that is not on offer has index -1.
    base::on(this, &LoginView::selectedProductCodeChanged, m_moduleBar, [this] {
        m_moduleBar->setSelectedIndex(static_cast<int>(productCodes().indexOf(selectedProductCode())));
    });
    // The labels follow the language of the copy texts; the choice stays.
    base::on(this, &LoginView::copyChanged, m_moduleBar, [this] { fillModuleBar(); });
    fillModuleBar();
}

void LoginView::fillModuleBar()
{
    if (!m_moduleBar)
        return;
    const QStringList& codes = productCodes();
    QVariantList items;
    for (qsizetype i = 0; i < codes.size(); ++i)
        items.append(QVariantMap{{"label", copy("demoButton" + QString::number(i + 1))}, {"data", codes[i]}});
    // The index is set after the items, since it refers to a place in the new list.
    m_moduleBar->setItems(items);
    m_moduleBar->setSelectedIndex(static_cast<int>(codes.indexOf(selectedProductCode())));
    m_moduleBar->setVisible(!codes.isEmpty());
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
