import QtQuick 2.11

// The enumeration of the program's settings node type.
QtObject {
    enum SettingType { Container, EnablableContainer, Bool, Range, Decimal, Enumeration, PointXYZ, DecimalPair }
}
