import QtQml 2.2

// Makes the menu of `component` once the entries given to `owner` exist, as the owner's last child,
// and hands it the entries. An owner frees its children in order, so every entry goes before the
// menu: a menu that dies first leaves its change listener on a Repeater among its entries, and the
// Repeater's destructor would call through it into freed memory.
QtObject {
    property QtObject owner: null
    property Component component: null
    property list<QtObject> entries
    // Null until the owner is complete; the functions below do nothing until then.
    property QtObject menu: null
    readonly property bool open: menu !== null && menu.visible

    // At x, y in the owner's coordinates.
    function popup(x, y) {
        if (menu !== null)
            menu.popup(x, y);
    }

    function close() {
        if (menu !== null)
            menu.close();
    }

    Component.onCompleted: {
        menu = component.createObject(owner, { contentData: entries });
    }
}
