/*
 * Colours three chilli parts to show an exercise's difficulty. A new exercise, a changed course
 * class and a newly attached skin each lead to `paint`, so the data may arrive before the skin.
 */
#include "app/tolva/view/zone/ui/DifficultyRenderer.h"

#include "platform/base/Error.h"
#include "platform/base/Logger.h"
#include "platform/base/Numbers.h"

#include <QColor>

namespace tolva {

namespace {

const auto logger = base::Logger::of<DifficultyRenderer>();

} // namespace

void DifficultyRenderer::setData(const xml::Node& exercise)
{
    m_data = exercise.isElement() ? exercise : xml::Node();
    const QString difficulty = m_data.attribute("difficulty");
    const int rating = m_data ? base::toInt(difficulty) : 0;
    if (rating > CHILLIES)
        logger.error("Illegal difficulty value {0}", difficulty);
    // A difficulty of 5 is logged and shown as 3; a negative one becomes 0 without a message.
    m_rating = std::clamp(rating, 0, CHILLIES);
    paint();
    emit dataChanged();
}

void DifficultyRenderer::setCourseClass(const QString& courseClass)
{
    if (base::assign(this, m_courseClass, courseClass, &DifficultyRenderer::courseClassChanged))
        paint();
}

void DifficultyRenderer::onSkinAttached()
{
    for (int i = 0; i < CHILLIES; ++i) {
        const QString name = "chilli" + QString::number(i + 1);
        m_chillies[i] = part(name);
        if (!m_chillies[i])
            throw base::Error("The skin of a difficulty has no " + name);
    }
    paint();
}

void DifficultyRenderer::paint()
{
    // The parts are filled in order, so the last one being set means that all were found; until
    // then there is nothing to paint, and `onSkinAttached` catches up.
    if (!m_chillies.back())
        return;
    // For "reading" this looks up the style "readingColor", with "navy" as the fallback.
    const QVariant style = getStyle(m_courseClass + "Color");
    const QRgb rated = (style.isValid() ? style : getStyle("navy")).value<QColor>().rgb() & RGB_MASK;
    for (int i = 0; i < CHILLIES; ++i)
        m_chillies[i]->setProperty("fillColour", QColor(i < m_rating ? rated : UNRATED));
}

} // namespace tolva
