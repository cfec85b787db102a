import QtQuick 2.11
import QtTest 1.2
import "qrc:/UI/Util.js" as Util
import "qrc:/UI/Style.js" as Style

TestCase {
    name: "Util"

    Shortcut {
        id: zoomInShortcut
        sequence: "Ctrl++"
    }

    function shortcutLine(sequence) {
        return "<br><font color='" + Style.toolTipShortcutTextColor + "'>Shortcut: " + sequence + "</font>";
    }

    function test_toolTipTextWithShortcut_data() {
        return [
            { tag: "plain", shortcut: "F5", expected: "F5" },
            { tag: "ends in plus key", shortcut: "Ctrl++", expected: "Ctrl+Plus" },
            { tag: "minus key", shortcut: "Ctrl+-", expected: "Ctrl+Minus" },
            { tag: "only the first of each", shortcut: "Ctrl++,Ctrl++", expected: "Ctrl+Plus,Ctrl++" },
            { tag: "shortcut object", shortcut: zoomInShortcut, expected: "Ctrl+Plus" }
        ];
    }

    function test_toolTipTextWithShortcut(data) {
        compare(Util.toolTipTextWithShortcut("Zoom", data.shortcut), "Zoom" + shortcutLine(data.expected));
    }

    function test_shortcutColourIsGrey80() {
        compare(String(Style.toolTipShortcutTextColor), "#505050");
    }

    function test_clamp_data() {
        return [
            { tag: "inside", x: 5, expected: 5 },
            { tag: "below", x: -3, expected: 0 },
            { tag: "above", x: 12, expected: 10 },
            { tag: "at the bounds", x: 10, expected: 10 }
        ];
    }

    function test_clamp(data) {
        compare(Util.clamp(data.x, 0, 10), data.expected);
    }

    function test_styleDerivedConstants() {
        compare(Style.toolTipRadius, Style.buttonRadius);
        compare(Style.menuItemHeight, Style.menuBarHeight);
        compare(Style.footerBackgroundColor, Style.menuBarBackgroundColor);
        compare(String(Style.grayscale_alpha(255, 0.125)), String(Style.menuItemSelectedBackgroundColor));
        compare(Style.fontNormal.pixelSize, 15);
        compare(Style.legalNoticeWindowMenuFont.weight, 57);
        compare(Style.unreleasedBuildWarning.font.pixelSize, 13);
    }
}
