#pragma once

#include "framework/common/model/CopyProvider.h"
#include "framework/lumio/events/LumioEvent.h"
#include "framework/lumio/view/base/NavStateMap.h"
#include "platform/mvc/Notification.h"
#include "platform/ui/View.h"
#include "platform/xml/Node.h"

namespace common {
class Config;
}
namespace textLayout {
class XHTML;
}

namespace lumio {

class Href;

/// The base of every screen. A screen never reaches the facade: it has signals, which its mediator connects,
/// and properties, which its mediator sets.
class LumioView : public ui::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString productCode READ productCode NOTIFY productCodeChanged)
    Q_PROPERTY(QString productVersion READ productVersion NOTIFY productVersionChanged)
    /// For a skin with the states "disabled" and "normal": "disabled" until the first property pass, and
    /// while the view is disabled.
    Q_PROPERTY(QString skinState READ skinState NOTIFY skinStateChanged)

public:
    static constexpr char PRINT_MEDIA[] = "print";

    LumioView();

    QString skinState() const { return isCreationComplete() && isEnabled() ? "normal" : "disabled"; }

    const std::shared_ptr<Href>& href() const { return m_href; }
    /// Another object is loaded in the next property pass. Leaving the stage forgets it and its document.
    void setHref(std::shared_ptr<Href> href);
    /// Applied in the next property pass.
    void setXHTML(std::shared_ptr<textLayout::XHTML> xhtml);
    /// The document has changed in place, as the menu does when a score enters it: it is applied again in the
    /// next property pass.
    void reapplyXHTML();
    const std::shared_ptr<textLayout::XHTML>& xhtml() const { return m_xhtml; }

    const QString& productCode() const { return m_productCode; }
    void setProductCode(const QString& code);
    const QString& productVersion() const { return m_productVersion; }
    void setProductVersion(const QString& version);

    /// Null until a mediator has registered.
    const common::CopyProvider* copyProvider() const { return m_copyProvider; }
    virtual void setCopyProvider(const common::CopyProvider* provider);

    /// The mediator calls this at each registration, once the view is complete.
    virtual void onViewCreationComplete() {}

    /// A printing view takes its printing skin; set it before the view reaches the stage.
    QString media = "screen";
    /// Null until a mediator has registered.
    const common::Config* config = nullptr;

signals:
    /// During the property pass: the mediator must load `href`. The event's type is `HREF_CHANGED`.
    void hrefChanged(const lumio::LumioEvent& event);
    /// The view has applied a newly delivered document. The event's type is `XHTML_READY`.
    void xhtmlReady(const lumio::LumioEvent& event);
    void productCodeChanged();
    void productVersionChanged();
    void skinStateChanged();
    /// The mediator relays it to the facade.
    void sendNotification(const mvc::Notification& note);

protected:
    /// The menu model of the view's document; null without one.
    xml::Node menu() const;
    /// The document is null when the reference was cleared.
    virtual void updateViewFromXHTML(const std::shared_ptr<textLayout::XHTML>& /*xhtml*/) {}

    /// Keeps this view's state and `navigator` in step for the life of the view. A later call for the same
    /// navigator only replaces the entries.
    void setNavStateMap(ui::TabbedViewNavigator& navigator, NavStateMap::Entries entries);

    QString skinMedia() const override { return media; }
    void commitProperties() override;
    void onRemovedFromStage() override;

    /// Runs `handler` at each `clicked()` of `part`, a button or label of the skin; a null part, or one
    /// without that signal, is left alone.
    void onPartClicked(QObject* part, std::function<void()> handler);

private slots:
    void partClicked();

private:
    /// By the part's name.
    QHash<QString, std::function<void()>> m_clickHandlers;
    std::shared_ptr<Href> m_href;
    std::shared_ptr<textLayout::XHTML> m_xhtml;
    bool m_hrefChanged = false;
    bool m_xhtmlChanged = false;
    QString m_productCode;
    QString m_productVersion;
    const common::CopyProvider* m_copyProvider = nullptr;
    QHash<const ui::TabbedViewNavigator*, NavStateMap*> m_navStateMaps;
};

} // namespace lumio
