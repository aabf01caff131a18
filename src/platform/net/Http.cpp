#include "platform/net/Http.h"

#include <QByteArrayList>

namespace net {

QByteArray encodeFields(const Fields& fields)
{
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

} // namespace net
