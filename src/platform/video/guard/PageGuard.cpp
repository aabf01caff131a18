// A module of its own, loaded with the web view: it links the browser engine, which the application must not
// load before it first shows a page.

#include <QQuickWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>

namespace {

using Report = void (*)(const QUrl& blocked);

/// Lets a page reach the web and nothing else: neither the application's resources nor the device's files,
/// which a page could otherwise draw into a canvas and read back.
class PageGuard final : public QWebEngineUrlRequestInterceptor {
public:
    PageGuard(Report report, QObject* parent) : QWebEngineUrlRequestInterceptor(parent), m_report(report) {}

    void interceptRequest(QWebEngineUrlRequestInfo& request) override
    {
        // Players build their media from data: and blob: addresses.
        static const QStringList allowed{"http", "https", "data", "blob"};
        if (allowed.contains(request.requestUrl().scheme()))
            return;
        request.block(true);
        m_report(request.requestUrl());
    }

private:
    Report m_report;
};

} // namespace

/// Guards every page of the engine's default profile, which the web view uses, and reports what it blocks.
extern "C" Q_DECL_EXPORT void bandwiseGuardPages(Report report)
{
    QQuickWebEngineProfile* profile = QQuickWebEngineProfile::defaultProfile();
    profile->setUrlRequestInterceptor(new PageGuard(report, profile));
}
