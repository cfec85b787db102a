#pragma once

// The camera statuses of CameraState, the same in schema versions 4 and 5; their numbering is part
// of the interface with the camera SDK.
#define YARVO_CAMERASTATE_STATUSES(X, Leaf)                                                                            \
    X(Leaf, inaccessible)                                                                                              \
    X(Leaf, busy)                                                                                                      \
    X(Leaf, firmwareUpdateRequired)                                                                                    \
    X(Leaf, updatingFirmware)                                                                                          \
    X(Leaf, available)                                                                                                 \
    X(Leaf, connecting)                                                                                                \
    X(Leaf, connected)                                                                                                 \
    X(Leaf, disconnecting)                                                                                             \
    X(Leaf, disappeared)
