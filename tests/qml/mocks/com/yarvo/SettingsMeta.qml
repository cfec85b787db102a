import QtQuick 2.11

// The enumeration of the program's settings meta type.
QtObject {
    enum MutabilityWhileCapturing { Mutable, MutableOnlyInSingleAcquisitionLiveMode, Immutable }
}
