/*
 * Encodes form fields and posts guarded tasks to an owner's event loop.
 */
#include "platform/net/Http.h"

#include "platform/base/Error.h"

#include <QByteArrayList>

namespace net {

QByteArray encodeFields(const Fields& fields)
{
    QByteArrayList pairs;
    // Encoding each side separately keeps the separators unambiguous: "a b" with "x&y" gives
    // a%20b=x%26y.
    for (const auto& [name, value] : fields)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

void Http::afterSending(QObject* owner, std::function<void()> task)
{
    QMetaObject::invokeMethod(
        owner, [task = std::move(task)] { base::guarded(task); }, Qt::QueuedConnection);
}

} // namespace net
