#pragma once

#include "framework/common/vo/Reportable.h"
#include "platform/amf/Value.h"

/// The product of an account and its content tree, as the results server describes them. What the learner
/// navigates is the menu document, not these records.
namespace common {

class Content : public Reportable {
public:
    /// The bits of `enabledFlag`.
    static constexpr unsigned CONTENT_MENU_ON = 1;
    static constexpr unsigned CONTENT_NAVIGATION_ON = 2;
    static constexpr unsigned CONTENT_RANDOM_ON = 4;
    static constexpr unsigned CONTENT_DISABLED = 8;
    static constexpr unsigned CONTENT_EDITED_CONTENT = 16;
    static constexpr unsigned CONTENT_NONEDITABLE = 32;
    static constexpr unsigned CONTENT_AUTOPLAY = 64;
    static constexpr unsigned CONTENT_NON_DISPLAY = 128;
    static constexpr unsigned CONTENT_EXIT_AFTER = 256;
    /// Every bit but the first three: the server's mask of what is switched on.
    static constexpr int CONTENT_ENABLED = -8;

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
    /// The bits of `enabledFlag` as the server's editor sets them on an exercise.
    static constexpr unsigned ENABLED_FLAG_MENUON = 1;
    static constexpr unsigned ENABLED_FLAG_NAVIGATEON = 2;
    static constexpr unsigned ENABLED_FLAG_RANDOMON = 4;
    static constexpr unsigned ENABLED_FLAG_DISABLED = 8;
    static constexpr unsigned ENABLED_FLAG_EDITED = 16;
    static constexpr unsigned ENABLED_FLAG_NONEDITABLE = 32;
    static constexpr unsigned ENABLED_FLAG_AUTOPLAY = 64;
    static constexpr unsigned ENABLED_FLAG_NONDISPLAY = 128;
    static constexpr unsigned ENABLED_FLAG_EXITAFTER = 256;
    static constexpr unsigned ENABLED_FLAG_MOVED = 512;
    static constexpr unsigned ENABLED_FLAG_INSERTED = 1024;
    /// How the server's editor changed an exercise of another title.
    static constexpr int EDIT_MODE_EDITED = 0;
    static constexpr int EDIT_MODE_DELETED = 1;
    static constexpr int EDIT_MODE_INSERTEDBEFORE = 2;
    static constexpr int EDIT_MODE_INSERTEDAFTER = 3;
    static constexpr int EDIT_MODE_MOVEDBEFORE = 4;
    static constexpr int EDIT_MODE_MOVEDAFTER = 5;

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
    /// The bits of a teacher's rights over a course on the server.
    static constexpr int EF_VIEWER = 1;
    static constexpr int EF_PUBLISHER = 2;
    static constexpr int EF_OWNER = 4;
    static constexpr int EF_EDITABLE = 8;
    static constexpr int EF_COLLABORATOR = 16;
    /// A teacher's role on a course.
    static constexpr int ROLE_OWNER = 1;
    static constexpr int ROLE_COLLABORATOR = 2;
    static constexpr int ROLE_PUBLISHER = 3;
    static constexpr int ROLE_VIEWER = 4;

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
    /// Carried for the server; nothing here reads them.
    QString startPage;
    QString indexFile;
    double deliveryFrequency = 0;
    QString checksum;
};

} // namespace common
