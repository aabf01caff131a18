#pragma once

#include "framework/lumio/view/base/LumioView.h"
#include "platform/mvc/Mediator.h"

namespace lumio {

struct LoadFailure;

/// The base of every screen's mediator. It gives the view the configuration and the copy texts, loads the
/// view's reference when it changes, and hands over the document that belongs to that very reference.
///
/// Subclasses call the base first in each override, and connect with `on`, which ends with the registration.
class LumioMediator : public mvc::Mediator {
    Q_OBJECT

public:
    LumioMediator(QString name, LumioView& view) : Mediator(std::move(name)), m_view(view) {}

    void onRegister() override;
    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& note) override;

protected:
    LumioView& view() const { return m_view; }

    virtual void injectCopy();
    /// When the view is complete; for a view that has been on the stage before, on the next frame.
    virtual void onViewCreationComplete() { m_view.onViewCreationComplete(); }
    /// The document is null when the view's reference was cleared.
    virtual void onXHTMLReady(const std::shared_ptr<textLayout::XHTML>& /*xhtml*/) {}
    virtual void onXHTMLLoadIOError(const LoadFailure& /*failure*/) {}
    /// A view that shows the learner's scores from the menu reads the menu again whenever a score enters it,
    /// as one sent late does while the view is shown.
    virtual bool showsMenuScores() const { return false; }

private:
    /// Loads the view's new reference.
    void onHrefChanged();
    /// Passes on what the view asks to be sent.
    static void onViewSendNotification(const mvc::Notification& note);
    bool isAwaited(const std::shared_ptr<Href>& href) const;

    LumioView& m_view;
    std::shared_ptr<Href> m_currentlyLoadedHref;
};

/// A mediator whose `view()` has its real class. Subclasses say `using ViewMediator::ViewMediator;`.
template <class View, class Base = LumioMediator>
class ViewMediator : public Base {
public:
    ViewMediator(QString name, View& view) : Base(std::move(name), view) {}

protected:
    View& view() const { return static_cast<View&>(Base::view()); }
};

} // namespace lumio
