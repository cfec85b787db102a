pragma Singleton
import QtQuick 2.11

QtObject {
    property QtObject owner: null
}
