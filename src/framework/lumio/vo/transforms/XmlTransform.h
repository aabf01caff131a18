#pragma once

#include "framework/common/vo/config/Config.h"
#include "framework/common/vo/config/DirectStart.h"
#include "platform/xml/Node.h"

namespace lumio {

/// Rewrites a document in place after it has been parsed. One object may serve many loads.
/// The names of a server-side document's transforms travel with its request.
class XmlTransform {
public:
    explicit XmlTransform(QString name) : transformName(std::move(name)) {}
    virtual ~XmlTransform() = default;

    virtual void transform(const xml::Node& /*document*/) {}

    const QString transformName;
};

/// Asks the server to put the learner's scores into the menu.
struct ProgressExerciseScoresTransform final : XmlTransform {
    ProgressExerciseScoresTransform() : XmlTransform("ProgressExerciseScoresTransform") {}
};

/// Asks the server to switch off what is hidden from the learner.
struct HiddenContentTransform final : XmlTransform {
    HiddenContentTransform() : XmlTransform("HiddenContentTransform") {}
};

/// Fills "{contentPath}" and "{sharedMedia}" in the targets of links.
class ExercisePathsTransform final : public XmlTransform {
public:
    /// `paths` is read at every load, so it must outlive this object.
    explicit ExercisePathsTransform(const common::Config::Paths& paths)
        : XmlTransform("ExercisePathsTransform"), m_paths(paths)
    {
    }

    void transform(const xml::Node& document) override;

private:
    const common::Config::Paths& m_paths;
};

/// Disables everything in the menu that lies outside a direct start.
class DirectStartDisableTransform final : public XmlTransform {
public:
    explicit DirectStartDisableTransform(common::DirectStart directStart)
        : XmlTransform("DirectStartDisableTransform"), m_start(std::move(directStart))
    {
    }

    void transform(const xml::Node& document) override;

private:
    void rewriteUnits(const xml::Node& course) const;
    void rewriteExercises(const xml::Node& unit) const;

    common::DirectStart m_start;
};

} // namespace lumio
