/*
 * Builds the content tree from a server record, from the top down: a title makes its courses, a
 * course its units and a unit its exercises, each through the `fromValue` of the class below.
 * Every level calls `readContent` for the fields they share before it reads its own, and hands its
 * children to the tree as they are made.
 */
#include "framework/common/vo/content/Content.h"

namespace common {

void Content::readContent(const amf::Value& value)
{
    id = value["id"].toString();
    name = value["name"].toString();
    enabledFlag = value["enabledFlag"].toInt();
    // Keeps the whole record, nested lists included, so a field without a member can still be
    // looked up by name.
    fields = value;
}

std::shared_ptr<Exercise> Exercise::fromValue(const amf::Value& value)
{
    auto exercise = std::make_shared<Exercise>();
    exercise->readContent(value);
    exercise->trackableID = value["trackableID"].toString();
    exercise->maxScore = value["maxScore"].toNumber();
    exercise->originalUID = value["originalUID"].toString();
    exercise->filename = value["filename"].toString();
    return exercise;
}

std::shared_ptr<Unit> Unit::fromValue(const amf::Value& value)
{
    auto unit = std::make_shared<Unit>();
    unit->readContent(value);
    for (const amf::Value& exercise : value["exercises"].elements())
        unit->addExercise(Exercise::fromValue(exercise));
    return unit;
}

// Matches by id rather than by object, so a separate copy of the exercise will do. Without a match
// the unit stays as it was.
void Unit::removeExercise(const Exercise& exercise)
{
    if (const auto found = std::ranges::find(m_children, exercise.id, &Reportable::id);
        found != m_children.end())
        m_children.erase(found);
}

std::shared_ptr<Course> Course::fromValue(const amf::Value& value)
{
    auto course = std::make_shared<Course>();
    course->readContent(value);
    course->author = value["author"].toString();
    for (const amf::Value& unit : value["units"].elements())
        course->addUnit(Unit::fromValue(unit));
    return course;
}

std::shared_ptr<Title> Title::fromValue(const amf::Value& value)
{
    auto title = std::make_shared<Title>();
    title->readContent(value);
    // Must follow `readContent`, which has just stored the record's own "id" here. In the other
    // order that id would replace the product code, which `productCode()` and the uids of
    // everything below the title are built on.
    title->id = value["productCode"].toString();
    title->languageCode = value["languageCode"].toString();
    title->productVersion = value["productVersion"].toString();
    title->contentLocation = value["contentLocation"].toString();
    title->dbContentLocation = value["dbContentLocation"].toString();
    title->loginModifier = value["loginModifier"].toInt();
    title->startPage = value["startPage"].toString();
    title->indexFile = value["indexFile"].toString();
    title->deliveryFrequency = value["deliveryFrequency"].toNumber();
    title->checksum = value["checksum"].toString();
    for (const amf::Value& course : value["courses"].elements())
        title->addCourse(Course::fromValue(course));
    return title;
}

std::shared_ptr<Course> Title::getCourseById(const QString& courseID) const
{
    // The list is returned by value, so it is held in a local to keep the iterators valid. The
    // first of several equal ids wins, and an unknown id gives null.
    const List<Course> all = courses();
    const auto found = std::ranges::find(all, courseID, &Course::id);
    return found == all.end() ? nullptr : *found;
}

} // namespace common
