#pragma once

#include "framework/lumio/view/base/LumioMediator.h"

namespace common {

struct LumioError;

/// The content of the error dialog. It works before the copy texts have been loaded.
class ErrorView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString message READ message NOTIFY textsChanged)
    Q_PROPERTY(QString closeLabel READ closeLabel NOTIFY textsChanged)

public:
    ErrorView();

    QString title() const;
    QString message() const;
    QString closeLabel() const;
    Q_INVOKABLE void close();

    /// Both are set before the view is shown. The error may be null.
    std::shared_ptr<LumioError> error;
    QString titleCode = "stdErrorTitle";
    /// Shown as it stands, in every language, in place of the copy text of `titleCode` where it is set.
    QString titleText;

signals:
    void textsChanged();
};

class ErrorMediator final : public lumio::ViewMediator<ErrorView> {
public:
    using ViewMediator::ViewMediator;
};

/// Opens one modal dialog for each error. Closing that of a fatal error ends the application.
/// One failure can be reported more than once, so an error that an open dialog already says is not shown
/// again, and nothing is shown over a fatal error, whose dialog ends the run anyway.
struct ShowErrorCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;

private:
    struct OpenDialogs {
        std::vector<std::shared_ptr<LumioError>> errors;
    };
    static bool isShown(const std::shared_ptr<LumioError>& error);
};

} // namespace common
