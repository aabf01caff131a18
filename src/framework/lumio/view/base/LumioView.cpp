/*
 * Collects changes to the reference and the document and acts on them together in the property
 * pass. The setters only store a value, raise a flag and invalidate; commitProperties then emits
 * hrefChanged for the mediator and applies the document through updateViewFromXHTML. Leaving the
 * stage drops both values along with their flags. Clicks on skin parts come in through one slot,
 * which finds the handler by the part's object name.
 */
#include "framework/lumio/view/base/LumioView.h"

#include "framework/lumio/model/LumioProxy.h"
#include "framework/textLayout/RichTextSettings.h"
#include "framework/textLayout/css/StyleSheetCache.h"
#include "framework/textLayout/vo/XHTML.h"
#include "platform/base/Error.h"
#include "platform/ui/Stage.h"

namespace lumio {

LumioView::LumioView()
{
    // skinState depends on both of these, so either one has to announce it.
    connect(this, &QQuickItem::enabledChanged, this, &LumioView::skinStateChanged);
    connect(this, &SkinnableComponent::creationComplete, this, &LumioView::skinStateChanged);
}

void LumioView::setHref(std::shared_ptr<Href> href)
{
    if (href == m_href)
        return;
    m_href = std::move(href);
    m_hrefChanged = true;
    invalidateProperties();
}

void LumioView::setXHTML(std::shared_ptr<textLayout::XHTML> xhtml)
{
    // The document's sections read its style texts once the screen for it is made.
    if (xhtml && isOnStage())
        stage().shared<textLayout::StyleSheetCache>().parseAhead(
            stage().shared<textLayout::RichTextSettings>().media, xhtml->styleStrings());
    m_xhtml = std::move(xhtml);
    m_xhtmlChanged = true;
    invalidateProperties();
}

void LumioView::reapplyXHTML()
{
    // With no document there is nothing to repeat; a null one set through setXHTML is still
    // applied once.
    if (!m_xhtml)
        return;
    m_xhtmlChanged = true;
    invalidateProperties();
}

void LumioView::setProductCode(const QString& code)
{
    base::assign(this, m_productCode, code, &LumioView::productCodeChanged);
}

void LumioView::setProductVersion(const QString& version)
{
    base::assign(this, m_productVersion, version, &LumioView::productVersionChanged);
}

void LumioView::setCopyProvider(const common::CopyProvider* provider)
{
    m_copyProvider = provider;
    setCopySource(provider);
}

xml::Node LumioView::menu() const
{
    return m_xhtml ? LumioProxy::menuOf(m_xhtml->xml()) : xml::Node();
}

void LumioView::setNavStateMap(ui::TabbedViewNavigator& navigator, NavStateMap::Entries entries)
{
    // A navigator seen for the first time gets a null entry here, which the next lines fill. The
    // link is a child of this view, so the hash does not own it.
    NavStateMap*& link = m_navStateMaps[&navigator];
    if (!link)
        link = new NavStateMap(*this, navigator);
    link->setEntries(std::move(entries));
}

void LumioView::commitProperties()
{
    // The flag is cleared before the signal goes out, so a reference set by a handler raises it
    // anew for another pass. A document delivered during the signal is applied further down in
    // this same pass.
    if (std::exchange(m_hrefChanged, false))
        emit hrefChanged({LumioEvent::HREF_CHANGED});

    if (std::exchange(m_xhtmlChanged, false)) {
        // The copy keeps the document alive through the call, even if the view lets go of its own
        // pointer meanwhile.
        updateViewFromXHTML(std::shared_ptr(m_xhtml));
        emit xhtmlReady({LumioEvent::XHTML_READY});
    }
}

void LumioView::onRemovedFromStage()
{
    m_href.reset();
    m_xhtml.reset();
    // Without this, a pass still pending would announce the null reference or apply a null
    // document.
    m_hrefChanged = false;
    m_xhtmlChanged = false;
}

void LumioView::onPartClicked(QObject* part, std::function<void()> handler)
{
    if (!part)
        return;
    const int signal = part->metaObject()->indexOfSignal("clicked()");
    if (signal < 0)
        return;
    // A skin's button is a QML type, whose signal only its meta-object knows.
    connect(part, part->metaObject()->method(signal), this,
            metaObject()->method(metaObject()->indexOfSlot("partClicked()")), Qt::UniqueConnection);
    // A second call for the same part replaces its handler, and the unique connection keeps one
    // click from running it twice. Parts need distinct object names, as two with one name would
    // share the last handler.
    m_clickHandlers.insert(part->objectName(), std::move(handler));
}

void LumioView::partClicked()
{
    if (const auto handler = m_clickHandlers.value(sender()->objectName()))
        base::guarded(handler);
}

} // namespace lumio
