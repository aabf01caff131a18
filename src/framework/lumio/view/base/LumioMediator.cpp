/*
 * Links a view to the facade in both directions. A new reference in the view goes out as
 * XHTML_LOAD, and the answering XHTML_LOADED or XHTML_LOAD_IOERROR is let through only if it
 * carries the reference the view still holds. An accepted document goes to the view first and then
 * to the subclass through onXHTMLReady.
 */
#include "framework/lumio/view/base/LumioMediator.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/common/model/CopyProxy.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/vo/Href.h"

namespace lumio {

void LumioMediator::onRegister()
{
    if (m_view.isCreationComplete())
        device().scheduler->nextFrame(registration(), [this] { onViewCreationComplete(); });
    else
        on(&m_view, &LumioView::creationComplete, [this] { onViewCreationComplete(); });

    on(&m_view, &LumioView::hrefChanged, [this] { onHrefChanged(); });
    on(&m_view, &LumioView::sendNotification,
       [](const mvc::Notification& note) { onViewSendNotification(note); });

    // Without a config proxy the view keeps the values it has; the copy texts are injected either
    // way.
    if (const auto* configProxy = retrieveProxy<common::ConfigProxy>()) {
        m_view.config = &configProxy->getConfig();
        m_view.setProductCode(configProxy->getProductCode());
        m_view.setProductVersion(configProxy->getProductVersion());
    }
    injectCopy();
}

void LumioMediator::onHrefChanged()
{
    sendNotification(LXNotifications::XHTML_LOAD, m_view.href());
}

void LumioMediator::onViewSendNotification(const mvc::Notification& note)
{
    sendNotification(note);
}

void LumioMediator::injectCopy()
{
    m_view.setCopyProvider(retrieveProxy<common::CopyProxy>());
}

QStringList LumioMediator::listNotificationInterests() const
{
    QStringList interests{LXNotifications::XHTML_LOADED, LXNotifications::XHTML_LOAD_IOERROR};
    if (showsMenuScores())
        interests.append(LXNotifications::SCORE_WRITTEN);
    return interests;
}

void LumioMediator::handleNotification(const mvc::Notification& note)
{
    if (note.is(LXNotifications::XHTML_LOADED)) {
        const LoadedDocument& loaded = note.body(LXNotifications::XHTML_LOADED);
        if (isAwaited(loaded.href)) {
            // The view only stores the document here and applies it in its next property pass, so
            // onXHTMLReady must not count on updateViewFromXHTML having run.
            m_view.setXHTML(loaded.xhtml);
            m_currentlyLoadedHref = loaded.href;
            onXHTMLReady(loaded.xhtml);
        }
    } else if (note.is(LXNotifications::XHTML_LOAD_IOERROR)) {
        if (const LoadFailure& failure = note.body(LXNotifications::XHTML_LOAD_IOERROR);
            isAwaited(failure.href))
            onXHTMLLoadIOError(failure);
    } else if (note.is(common::CommonNotifications::COPY_LOADED)) {
        injectCopy();
    } else if (note.is(LXNotifications::SCORE_WRITTEN)) {
        // The score command, which comes first, has changed the menu in place.
        const auto* navigation = retrieveProxy<LumioProxy>();
        // The comparison is of pointers: only a view showing the very menu document that the proxy
        // holds is refreshed.
        if (navigation && m_view.xhtml() && m_view.xhtml() == navigation->menuXHTML())
            m_view.reapplyXHTML();
    }
}

bool LumioMediator::isAwaited(const std::shared_ptr<Href>& href) const
{
    // References are compared by identity, not by file name. If the view moves from one reference
    // to another before the first has loaded, the late answer is dropped, even when both name the
    // same file. A repeated answer for a reference already loaded is dropped as well, while a
    // failed one stays awaited, since only success records it.
    return href == m_view.href() && href != m_currentlyLoadedHref;
}

} // namespace lumio
