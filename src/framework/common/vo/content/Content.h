#pragma once

#include "framework/common/vo/Reportable.h"
#include "platform/amf/Value.h"

/// The product of an account and its content tree, as the results server describes them. What the learner
/// navigates is the menu document, not these records.
namespace common {

class Content : public Reportable {
public:
    /// The ids from the title down, joined by "."; outside a title the leading ones are missing.
    QString uid() const override { return parent() ? parent()->uid() + '.' + id : id; }
    QString reportableLabel() const override { return name; }

    QString name;
    /// The same bits as in the menu's `enabledFlag` attributes.
    unsigned enabledFlag = 0;
    /// The record as it arrived, with every field that has no member here.
    amf::Value fields;

protected:
    void readContent(const amf::Value& value);
};

class Exercise final : public Content {
public:
    static std::shared_ptr<Exercise> fromValue(const amf::Value& value);

    QString className() const override { return "Exercise"; }

    QString trackableID;
    double maxScore = 0;
    QString originalUID;
    QString filename;
};

class Unit final : public Content {
public:
    static std::shared_ptr<Unit> fromValue(const amf::Value& value);

    QString className() const override { return "Unit"; }

    List<Exercise> exercises() const { return childrenOfClass<Exercise>(); }
    void addExercise(std::shared_ptr<Exercise> exercise) { adopt(std::move(exercise)); }
    /// Removes the first exercise that has the same id.
    void removeExercise(const Exercise& exercise);
};

class Course final : public Content {
public:
    static std::shared_ptr<Course> fromValue(const amf::Value& value);

    QString className() const override { return "Course"; }

    List<Unit> units() const { return childrenOfClass<Unit>(); }
    void addUnit(std::shared_ptr<Unit> unit) { adopt(std::move(unit)); }

    QString author;
};

/// Its id is its product code.
class Title final : public Content {
public:
    /// The values of `Config::signInAs`.
    static constexpr int SIGNIN_TRACKING = 1;
    static constexpr int SIGNIN_ANONYMOUS = 2;
    /// The bit of `loginModifier` that turns signing in off.
    static constexpr unsigned LOGIN_BLOCKED = 1;

    static std::shared_ptr<Title> fromValue(const amf::Value& value);

    QString className() const override { return "Title"; }

    List<Course> courses() const { return childrenOfClass<Course>(); }
    void addCourse(std::shared_ptr<Course> course) { adopt(std::move(course)); }
    std::shared_ptr<Course> getCourseById(const QString& courseID) const;

    int productCode() const { return id.toInt(); }

    QString languageCode;
    QString productVersion;
    /// The title's folder below the content root; `dbContentLocation` wins when it is set.
    QString contentLocation;
    QString dbContentLocation;
    unsigned loginModifier = 0;
};

} // namespace common
