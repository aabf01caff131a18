#pragma once

#include "platform/xml/Node.h"

#include <QObject>

namespace tolva {

/// One practice test or speaking card, as its page shows it.
struct TestPage {
    Q_GADGET
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)
    Q_PROPERTY(bool enabled MEMBER enabled CONSTANT)
    Q_PROPERTY(QString audio MEMBER audio CONSTANT)

public:
    QString caption;
    bool enabled = false;
    /// The address of a listening test's recording.
    QString audio;
};

/// A `TestPage` for each test, for a skin. A recording is named by `audioHref`, relative to `contentPath`.
QVariantList pagesOf(const xml::NodeList& tests, const QString& contentPath = {});

/// The page of the test with that id; the first page when there is none.
int pageOfTest(const xml::NodeList& tests, const QString& id);

} // namespace tolva
