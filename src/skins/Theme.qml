pragma Singleton
import QtQuick

// Every colour, type style and measure of the look has its name here.
QtObject {
    id: theme

    // Set by the stage: device pixels for each authored pixel.
    property real pixelRatio: 1
    property string fontFamily: "Roboto"
    readonly property string iconFamily: "Material Icons"

    readonly property color paper: "#F6F4EF"
    readonly property color card: "#FFFFFF"
    readonly property color hairline: "#E3DFD6"
    readonly property color outline: "#7F8899"
    readonly property color ink: "#1B2436"
    readonly property color muted: "#545E72"
    readonly property color informationInk: "#4E4E4E"
    readonly property color navy: "#16304F"
    readonly property color raised: "#24466E"
    readonly property color textOnNavy: "#C9D7EA"
    readonly property color mist: "#E7EEF7"
    readonly property color sun: "#FFC857"
    readonly property color link: "#006AAB"
    readonly property color linkLight: "#4FB8E8"
    readonly property color correct: "#17753F"
    readonly property color correctTint: "#E3F4E8"
    readonly property color wrong: "#BE2A2A"
    readonly property color wrongTint: "#FCE8E6"
    readonly property color disabledColor: "#C4C7CE"
    readonly property color modalCover: "#5216304F"
    readonly property color underlay: "#1A16304F"
    // The title bar of a window that another window covers.
    readonly property color inactiveBar: "#5B616B"

    // The desktop's progress tabs: resting, under the pointer and selected.
    readonly property color progressTabRest: "#CCCCCC"
    readonly property color progressTabOver: "#808080"
    readonly property color progressTabSelected: "#303030"

    readonly property color recorderKey: "#1C3A5F"
    readonly property color recorderKeyBase: "#0B1A2C"
    readonly property color recorderKeyHover: "#FABE78"
    readonly property color recorderKeyPressed: "#F7931E"
    readonly property color recorderKeyDisabled: "#CCCCCC"
    readonly property color record: "#D2232A"
    readonly property color recordHover: "#EF3239"
    readonly property color recordPressed: "#6D0C0F"

    readonly property color readingColor: "#26A69A"
    readonly property color readingColorDark: "#0A5F58"
    readonly property color readingExamPracticeColor: "#0E7C72"
    readonly property color readingExamPracticeDarkColor: "#084842"
    readonly property color readingTint: "#DDF2EE"
    readonly property color writingColor: "#D48A10"
    readonly property color writingColorDark: "#7A4708"
    readonly property color writingExamPracticeColor: "#9C5D06"
    readonly property color writingExamPracticeDarkColor: "#5C3505"
    readonly property color writingTint: "#FCEED2"
    readonly property color speakingColor: "#EE6F85"
    readonly property color speakingColorDark: "#962847"
    readonly property color speakingExamPracticeColor: "#BE3759"
    readonly property color speakingExamPracticeDarkColor: "#731C35"
    readonly property color speakingTint: "#FDE6E9"
    readonly property color listeningColor: "#9886EE"
    readonly property color listeningColorDark: "#4A399C"
    readonly property color listeningExamPracticeColor: "#6552C8"
    readonly property color listeningExamPracticeDarkColor: "#362878"
    readonly property color listeningTint: "#EBE7FC"

    // The icon of a course on its own colour, as the time boxes show it.
    readonly property string readingIconBare: "menu_book"
    readonly property string writingIconBare: "edit"
    readonly property string speakingIconBare: "forum"
    readonly property string listeningIconBare: "headset"

    // Progress: exercises not done yet, and those that cannot be done.
    readonly property color progressTodo: "#B3B3B3"
    readonly property color progressDisabled: "#E6E6E6"

    readonly property font score: theme.typeStyle(64, Font.Bold)
    readonly property font display: theme.typeStyle(44, Font.Bold)
    readonly property font greeting: theme.typeStyle(32, Font.Bold)
    readonly property font title: theme.typeStyle(28, Font.Bold)
    readonly property font heading: theme.typeStyle(22, Font.Bold)
    readonly property font subheading: theme.typeStyle(18, Font.Medium)
    readonly property font button: theme.typeStyle(16, Font.Medium)
    readonly property font label: theme.typeStyle(13, Font.Medium)
    readonly property font question: theme.typeStyle(17, Font.Normal)
    readonly property font body: theme.typeStyle(16, Font.Normal)
    readonly property font note: theme.typeStyle(14, Font.Normal)

    readonly property int pageMargin: 20
    readonly property int smallGap: 8
    readonly property int gap: 12
    readonly property int largeGap: 16
    readonly property int padding: 24
    readonly property int barHeight: 64
    readonly property int touchSize: 44
    readonly property int fieldRadius: 10
    readonly property int buttonRadius: 12
    readonly property int cardRadius: 16
    readonly property int windowRadius: 20
    readonly property real disabledOpacity: 0.5
    // Artwork of a view's style, relative to the folder of all skins.
    readonly property string loadingGraphic: "lumio/anmplayer/loadingGraphic.svg"

    function typeStyle(pixelSize: int, weight: int): font {
        return Qt.font({ family: theme.fontFamily, pixelSize: pixelSize, weight: weight });
    }

    function isCourse(courseClass: string): bool {
        return theme[courseClass + "ColorDark"] !== undefined;
    }

    // courseColor("reading", "ColorDark"). Outside a course the look is navy.
    function courseColor(courseClass: string, role: string): color {
        return theme[courseClass + role] ?? (role === "Tint" ? theme.mist : theme.navy);
    }

    // Where an image finds artwork of the application's own drawn by the window when it makes its texture, at
    // the image's source size, with no copy of its pixels kept beside it. Any other address stays as it is.
    function artwork(address: url, stretched: bool): string {
        const text = String(address);
        return text.startsWith("qrc:/")
            ? "image://artwork/" + (stretched ? "stretch/" : "fit/") + text.substring("qrc:/".length) : text;
    }

    function pressed(normal: color): color {
        return Qt.darker(normal, 1.14);
    }

    // The relative luminance of a colour, by which readable contrast is measured.
    function luminance(shade: color): real {
        const linear = c => c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4);
        return 0.2126 * linear(shade.r) + 0.7152 * linear(shade.g) + 0.0722 * linear(shade.b);
    }

    function contrast(first: color, second: color): real {
        const a = luminance(first);
        const b = luminance(second);
        return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
    }

    // The wanted colour where it reads on the ground, else whichever of card and ink reads better.
    function readableOn(wanted: color, ground: color): color {
        if (contrast(wanted, ground) >= 4.5)
            return wanted;
        return contrast(theme.card, ground) >= contrast(theme.ink, ground) ? theme.card : theme.ink;
    }
}
