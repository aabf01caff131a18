#pragma once

#include "devserver/Database.h"
#include "devserver/Site.h"

namespace devserver {

struct Options {
    /// Laid out like `sample/`.
    QString contentFolder;
    /// Where the database lies; when empty, nothing outlives the server.
    QString dataFolder;
    /// 0 picks a free port.
    quint16 port = 0;
    int passwordIterations = 100'000;
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
};

inline constexpr char TIME_FORMAT[] = "yyyy-MM-dd HH:mm:ss";

/// What the remote operations work on.
struct Backend {
    /// Fills a new database with the site's learners.
    explicit Backend(Options options);

    QString now() const { return options.clock().toString(TIME_FORMAT); }
    /// The account's title with that product code, or null.
    xml::Node title(const QString& productCode) const;

    const Options options;
    const Site site;
    /// The server's own address, "http://127.0.0.1:port/", once it listens. The copy's links begin with
    /// "{siteRoot}", which the server replaces with it, so that they name it whatever its port.
    QString root;
    /// The `account` element of `accounts.xml`. A change to it holds from the next call on.
    const xml::Node account;
    Database database;
};

} // namespace devserver
