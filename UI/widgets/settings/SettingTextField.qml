import QtQuick 2.14
import QtQuick.Controls 2.4 as QC
import QtQuick.Window 2.11
import "/UI/Style.js" as Style

// A number field of a value node. Shows the stored value while not focused; while focused, each
// edit that reads as a finite number is written at once (so typing "-" on the way to a negative
// number writes nothing). Leaving the field shows the stored value again. It takes only what can
// begin a decimal number of at most 20 digits either side of the point and a two-digit exponent:
// text such as "nan", "inf" or a number too large for a double, which no value stands for, never
// stands in it.
QC.TextField {
    id: field

    property QtObject model: null
    property int decimals: 0

    readonly property string storedText: model ? Number(model.value).toFixed(decimals) : ""

    // The number a text stands for, or null when it is not a finite decimal number.
    function parsedNumber(input) {
        var trimmed = input.trim();
        if (!/^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(trimmed))
            return null;
        var number = Number(trimmed);
        return isFinite(number) ? number : null;
    }

    validator: RegularExpressionValidator {
        regularExpression: /\s*[+-]?(\d{1,20}(\.\d{0,20})?|\.\d{0,20})([eE][+-]?\d{0,2})?\s*/
    }
    horizontalAlignment: TextInput.AlignRight
    verticalAlignment: TextInput.AlignVCenter
    font: Style.settingInputFont
    color: Style.settingInputColor
    selectByMouse: true
    leftPadding: 4
    rightPadding: 4
    topPadding: 0
    bottomPadding: 0
    opacity: enabled ? 1 : Style.settingDisabledOpacity

    background: Rectangle {
        color: "transparent"
        border.width: Style.thinLineWidth(Screen.devicePixelRatio)
        border.color: field.activeFocus ? Style.settingFocusBorderColor
                                        : (field.hovered ? Style.settingHoverBorderColor : "transparent")
    }

    Component.onCompleted: text = storedText
    onStoredTextChanged: if (!activeFocus) text = storedText
    onActiveFocusChanged: {
        if (activeFocus)
            selectAll();
        else
            text = storedText;
    }
    onTextEdited: {
        if (!activeFocus || !model)
            return;
        var number = parsedNumber(text);
        if (number !== null)
            model.value = number;
    }
}
