.pragma library
// Every colour, font, size and duration of the user interface, by name.
// Sizes are logical pixels, durations milliseconds; lighter factors are arguments of Qt.lighter.

function grayscale(v) {
    return Qt.rgba(v / 255, v / 255, v / 255, 1);
}

function grayscale_alpha(v, alpha) {
    return Qt.rgba(v / 255, v / 255, v / 255, alpha);
}

// Font.MixedCase; the Font enumeration is not reachable from a library script.
var mixedCase = 0;

// General
var SubWindowPadding = 12;
var veryFastAnimation = 100;
var fastAnimation = 300;
var fontSmall = Qt.font({ pixelSize: 13, bold: false });
var fontNormal = Qt.font({ pixelSize: 15, bold: false });

// The width of a line or border of one logical pixel, but never less than one device pixel: below
// UI scale 1 a thinner line falls between the pixels and is not drawn at all.
function thinLineWidth(devicePixelRatio) {
    return Math.max(1, 1 / devicePixelRatio);
}

// Buttons
var buttonFont = Qt.font({ pixelSize: 14, bold: false, capitalization: mixedCase });
var buttonLightBackgroundColor = grayscale(200);
var buttonLightTextColor = grayscale(40);
var buttonLightBackgroundColorHoverLighterFactor = 1.07;
var buttonDarkBackgroundColor = grayscale(82);
var buttonDarkTextColor = grayscale(220);
var buttonDarkBackgroundColorHoverLighterFactor = 1.2;
var buttonHeight = 30;
var buttonRadius = 3;

// Tool tip
var toolTipShowDelay = 800;
var toolTipTextColor = grayscale(30);
var toolTipShortcutTextColor = grayscale(80);
var toolTipBackgroundColor = grayscale(205);
var toolTipRadius = buttonRadius;
var toolTipMaximumWidth = 280;
var toolTipHorizontalPadding = 10;
var toolTipVerticalPadding = 7;

// Combo Box
var comboBoxTextColor = buttonDarkTextColor;
var comboBoxSuccessTextColor = "#9ACB8B";
var comboBoxHighlightLighterFactor = 1.32;
var comboBoxErrorTextColor = "#ffcfcf";
var comboBoxSubTextColor = grayscale(210);

// Tab bar
var tabBarFont = Qt.font({ pixelSize: 13, bold: true });
var tabBarTextColorChecked = "#165aba";
var tabBarTextColorUnchecked = grayscale(70);

// Main menu
var menuBarHeight = 26;
var menuBarFont = Qt.font({ pixelSize: 14 });
var menuBarBackgroundColor = grayscale(60);
var menuBarSelectedBackgroundColor = grayscale(85);
var menuBarTextColor = grayscale(238);
var menuBackgroundColor = grayscale(48);
var menuTopBottomPadding = 5;
var popupMenuBackgroundColor = grayscale(70);
var menuItemHeight = menuBarHeight;
var menuItemTextColor = menuBarTextColor;
var menuItemSelectedBackgroundColor = grayscale_alpha(255, 0.125);
var menuItemImportantTextColor = "#ffc184";
var menuItemRadioButtonIndicatorColor = grayscale(187);
var unreleasedBuildWarning = {
    backgroundColor: "#7e3b3b",
    font: Qt.font({ pixelSize: 13 })
};

// Settings tree
var settingNodeFont = Qt.font({ pixelSize: 13, bold: false });
var settingNodeColor = "#9d9b9c";
var settingHoverBorderColor = grayscale(136);
var settingFocusBorderColor = "#03b9eb";
var settingSwitchBackgroundChecked = "#0094f0";
var settingSwitchBackgroundUnchecked = grayscale(80);
var settingSwitchIndicatorChecked = grayscale(205);
var settingSwitchIndicatorUnchecked = grayscale(188);
var settingSliderColor = grayscale(170);
var settingSliderBackground = grayscale(74);
var settingSliderDisabledColor = grayscale(120);
var settingSliderHeight = 3;
var settingComboBoxHeight = 24;
var settingComboBoxVerticalPadding = 3;
var settingComboBoxHorizontalPadding = 7;
var settingComboBoxBackgroundColor = grayscale(75);
var settingComboBoxTextColor = grayscale(200);
var settingDisabledOpacity = 0.7;
var settingInputFont = settingNodeFont;
var settingInputColor = settingNodeColor;
var progressBarColor = "#dcdcdc";
var progressBarBackgroundOpacity = 0.2;
var containerWithEnabledChildrenBackgroundColor = grayscale(39);

// Side Panel
var sidePanelExpandedWidth = 300;
var sidePanelCollapsedWidth = 25;
var sidePanelBackgroundColor = grayscale(48);
var sidePanelTextColor = settingNodeColor;
var sidePanelHeaderFont = Qt.font({ pixelSize: 16, bold: false });
var sidePanelHeaderTextColor = grayscale(210);
var sidePanelHeaderTabBarHeight = 20;
var sidePanelHeightAnimationDuration = 100;
var sidePanelHorizontalContentPadding = 12;
var sidePanelSectionVerticalSpacing = 14;
var sidePanelSectionDisabledOpacity = 0.65;
var sidePanelVerticalContentSpacing = 12;
var sidePanelButtonRowHorizontalSpacing = sidePanelSectionVerticalSpacing;
var sidePanelSeparatorColor = grayscale(34);
var sidePanelTabBarSelectedBackgroundColor = buttonDarkBackgroundColor;
var sidePanelTabBarNonSelectedBackgroundColor = grayscale(36);
var sidePanelTabBarSelectedTextColor = buttonDarkTextColor;
var sidePanelTabBarNonSelectedTextColor = grayscale(185);
var sidePanelTabAnimationSpeed = 100;
var sidePanelLabelLineHeight = 1.15;
var sidePanelTitleFont = Qt.font({ pixelSize: 18, bold: false });
var sidePanelErrorTextColor = "#FC9797";
var sidePanelSuccessTextColor = "#9ACB8B";
var sidePanelEmphasisTextColor = "#CCC";

// Frame Info Panel
var frameInfoSidePanelBackgroundColor = grayscale(36);
var frameInfoSidePanelContentOpacity = 0.8;
var frameInfoSidePanelSeparatorColor = grayscale(26);
var frameInfoSidePanelHeaderColor = grayscale(200);

// Div
var notificationBackgroundColor = menuBarBackgroundColor;
var checkBoxAccentColor = grayscale(119);
var treeModelHorizontalSpacing = 4;

// Panels
var panelBackgroundColor = grayscale(40);
var panelButtonTextColor = grayscale(210);
var panelButtonBackgroundColor = grayscale(65);
var panelMenuBarButtonHeight = 22;
var panelMenuBarHeight = 32;
var panelMenuBarButtonTextColor = grayscale_alpha(230, 0.85);
var panelMenuBarButtonBackgroundColor = grayscale(45);
var panelMenuBarPrimaryButtonBackgroundColor = grayscale(60);
var panelMenuBarPrimaryButtonTextColor = grayscale_alpha(230, 0.9);
var panelMenuBarVerticalPadding = 6;
var panelMenuBarSpacing = 5;
var panelMenuPopupBackgroundColor = grayscale(52);
var panelMenuPopupRadius = 2;
var panelMenuPopupTextColor = panelMenuBarButtonTextColor;
var panelMenuPopupClickableTextColor = grayscale(170);
var panelMenuPopupClickableTextHoverColor = grayscale(220);

// Footer
var footerHeight = 26;
var footerBackgroundColor = menuBarBackgroundColor;
var footerTextColor = grayscale(190);
var footerTextFont = Qt.font({ pixelSize: 13, bold: false });
var footerButtonCheckedBackgroundColor = grayscale(70);
var footerButtonFont = Qt.font({ pixelSize: 14, bold: false });
var footerButtonTextColor = grayscale(175);

// Frame View
var frameViewModeSelectorBorderColor = grayscale(20);
var frameViewModeSelectorSelectedBorderColor = grayscale(220);
var frameViewModeSelector3DTabBackground = grayscale(36);
var frameViewPointCloudBackgroundColor = grayscale(7);
var frameView2DImageBackgroundColor = grayscale(22);
var frameViewCenterLabelTextColor = grayscale(240);
var imageViewColorBarLabelColor = grayscale(160);
var imageViewColorBarBorderColor = grayscale(220);
var histogramBorderColor = grayscale(90);
var histogramBackgroundColor = grayscale(40);
var histogramBinColor = grayscale(204);
var histogramSelectedBinColor = grayscale(230);
var histogramUnselectedBinColor = grayscale(86);
var histogramSelectedRegionBackgroundColor = grayscale(68);
var histogramSelectedRegionBorderColor = grayscale(90);
var histogramUnselectedRegionBackgroundColor = grayscale(42);
var histogramTickColor = grayscale(220);

// About
var aboutWindowNoticeTextColor = "#b72a0b";

// Legal Notice
var legalNoticeWindowMenuFont = Qt.font({ pixelSize: 13, weight: 57, capitalization: mixedCase });
var legalNoticeWindowMenuColor = grayscale(51);
var legalNoticeWindowMenuActiveColor = tabBarTextColorChecked;

// Text selection
var textSelectionColor = "#4b74ad";
