/*
 * Holds the application's skins, copy texts and sources against each other without playing through
 * it. Both tests gather files with one helper, read them as text and pull names out with regular
 * expressions, so they see just the literal names that fit those patterns. The first test compiles
 * each skin in the stage's engine and looks up the files it names. The second builds a map from
 * language code to id to text, then checks the ids found in the sources against its English part.
 */
#include "platform/xml/Parser.h"
#include "tests/support/Paths.h"
#include "tests/support/StageTest.h"

#include <QDirIterator>
#include <QQmlComponent>

namespace {

// An empty result fails the test, since a moved folder would otherwise leave the callers' loops
// with nothing to check and let them pass.
QStringList filesBelow(const QString& folder, const QStringList& patterns)
{
    QStringList files;
    for (QDirIterator entry(folder, patterns, QDir::Files, QDirIterator::Subdirectories); entry.hasNext();)
        files.append(entry.next());
    EXPECT_FALSE(files.isEmpty()) << folder.toStdString();
    return files;
}

QString contentOf(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Returns group 1 of each match, so a pattern passed here must hold the wanted name in its first
// group and use (?:) for the others.
QStringList captures(const QString& text, const QRegularExpression& pattern)
{
    QStringList found;
    for (const auto& match : pattern.globalMatch(text))
        found.append(match.captured(1));
    return found;
}

using Completeness = support::StageTest;

} // namespace

TEST_F(Completeness, EverySkinLoadsAndEveryRuleAndPictureIsThere)
{
    const QString skins = ":/qt/qml/Bandwise/Skins/";
    // The lookahead skips a literal followed by " +", which is just the first piece of a path put
    // together at run time.
    const QRegularExpression named(R"re((?:skin|path|picture): "([\w/]+\.(?:qml|svg))"(?! \+))re");
    for (const QString& file : filesBelow(skins, {"*.qml"})) {
        // The iterator returns ":/qt/...", and "qrc" in front makes it the URL of the same
        // resource. The component is compiled but no object is created.
        const QQmlComponent component(&stage().engine(), QUrl("qrc" + file));
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
        for (const QString& path : captures(contentOf(file), named))
            EXPECT_TRUE(QFile::exists(skins + path)) << (file + " names " + path).toStdString();
    }
}

TEST_F(Completeness, EveryCopyIdInUseHasOneEnglishAndOneChineseText)
{
    QMap<QString, QMap<QString, QString>> texts;
    for (const QString& file : filesBelow(support::sourcePath("sample/copy"), {"*.xml"})) {
        for (const xml::Node& language : xml::parse(contentOf(file)).elements("language")) {
            // Languages may be spread over several files: the same inner map comes back each time,
            // so an id repeated in another file is noticed too.
            auto& literals = texts[language.attribute("code")];
            for (const xml::Node& literal : language.descendants("lit")) {
                const QString id = literal.attribute("name");
                EXPECT_FALSE(literals.contains(id)) << id.toStdString() << " is defined twice";
                literals.insert(id, literal.text());
            }
        }
    }
    // QMap returns its keys sorted, so the order of the texts in the files does not matter.
    EXPECT_THAT(texts["ZH"].keys(), testing::ContainerEq(texts["EN"].keys()));
    // A Chinese text that says something in words says it in Chinese; an address or a name stays as it is.
    const QRegularExpression words(R"(\p{L}{2,}\s+\p{L}{2,})");
    const QRegularExpression chinese(R"(\p{Han})");
    for (const auto& [id, text] : texts["ZH"].asKeyValueRange())
        EXPECT_FALSE(text.contains(words) && !text.contains(chinese))
            << id.toStdString() << " is not in Chinese";

    const QRegularExpression use(
        R"re(\b(?:copy|getCopyForId|getLumioErrorForId|getCodeForId)\("(\w+)"[,)])re");
    for (const QString& file : filesBelow(support::sourcePath("src"), {"*.cpp", "*.h", "*.qml"})) {
        for (const QString& id : captures(contentOf(file), use))
            EXPECT_TRUE(texts["EN"].contains(id)) << (file + " uses " + id).toStdString();
    }

    // A skin also names a text after the part that shows it: objectName: "x" and copy(objectName).
    const QRegularExpression useByName(R"re(\b(\w*[nN]ame): "(\w+)"[^{}]*?copy\((?:\w+\.)?\1[,)])re");
    qsizetype named = 0;
    for (const QString& file : filesBelow(support::sourcePath("src"), {"*.qml"})) {
        // Group 2 is the id here. Group 1 is the property, which the pattern must meet again
        // inside copy(), so captures() would return the wrong one.
        for (const auto& match : useByName.globalMatch(contentOf(file))) {
            ++named;
            EXPECT_TRUE(texts["EN"].contains(match.captured(2)))
                << (file + " uses " + match.captured(2)).toStdString();
        }
    }
    EXPECT_GT(named, 0);
}
