// Helpers shared by the QML files. Not a library script: openDownloadSoftwareUrl reads
// the context property "studio" of the importing component.
.import "Style.js" as Style

function openDownloadSoftwareUrl() {
    Qt.openUrlExternally(studio.softwareUpdate.softwareDownloadUrl);
}

function clamp(x, min, max) {
    return Math.min(max, Math.max(x, min));
}

// "Ctrl++" reads badly in a tooltip; the plus and minus keys are spelled out.
function formatKeySequence(sequence) {
    return String(sequence).replace("++", "+Plus").replace("+-", "+Minus");
}

function toolTipTextWithShortcut(text, shortcut) {
    var sequence = typeof shortcut === "string" ? shortcut : shortcut.sequence;
    return text + "<br><font color='" + Style.toolTipShortcutTextColor + "'>Shortcut: "
            + formatKeySequence(sequence) + "</font>";
}
