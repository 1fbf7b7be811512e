# Reads the running game through the desktop's accessibility bus (AT-SPI), as a screen reader
# does. accessibility.sh calls it at each step; it prints what it read and exits with 1 and one
# line saying what is wrong when the game does not show what is asked for.
#
#   tree OUT                 the frame, its menu items by name and the play field; the tree is
#                            written to OUT
#   description TEXT         waits until the play field's description is TEXT
#   press ITEM               triggers the menu item named ITEM through its AT-SPI action
#   box TITLE TEXT           waits for a message box TITLE showing TEXT
#   labelled TITLE PROMPT    the edit box of dialog TITLE is named by, and labelled by, PROMPT
#   listen OUT               writes every description change of the play field to OUT, one a
#                            line, until it is terminated
import signal
import sys
import time

import pyatspi
from gi.repository import GLib

GAME = "Platterdash"
FIELD_NAME = "Play field"
MENU_ITEMS = ["Game", "New", "Status...", "Clear...", "Options", "Fork Count...",
              "Dish Count...", "Speed...", "Sense Mouse Up", "Restore Position", "Play Sound",
              "Default...", "Exit", "Help", "Tips...", "About..."]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(read, seconds, what):
    """Calls read() until it gives something other than None, for up to `seconds`."""
    end = time.monotonic() + seconds
    while True:
        try:
            value = read()
        except GLib.Error:
            value = None  # an object that went away while it was read
        if value is not None:
            return value
        if time.monotonic() > end:
            fail(what)
        time.sleep(0.1)


def game():
    def read():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == GAME:
                return app
        return None
    return wait_for(read, 15, "the game is not on the accessibility bus")


def find(root, role, name=None):
    return pyatspi.utils.findDescendant(
        root, lambda o: o.getRole() == role and (name is None or o.name == name))


def play_field():
    return wait_for(lambda: find(game(), pyatspi.ROLE_CANVAS, FIELD_NAME), 5,
                    "no canvas named '%s'" % FIELD_NAME)


def top_level(title, roles):
    return wait_for(lambda: next((w for w in game() if w is not None and w.name == title
                                  and w.getRole() in roles), None), 5,
                    "no window named '%s'" % title)


def describe(node, depth):
    line = "%s%s '%s'" % ("  " * depth, node.getRoleName(), node.name)
    if node.description:
        line += ": " + node.description
    states = node.getState()
    if states.contains(pyatspi.STATE_FOCUSED):
        line += " [focused]"
    return line


def tree_lines(node, depth=0):
    lines = [describe(node, depth)]
    for child in node:
        if child is not None:
            lines += tree_lines(child, depth + 1)
    return lines


def check_tree(out):
    app = game()
    frame = wait_for(lambda: find(app, pyatspi.ROLE_FRAME, GAME), 5, "no frame named " + GAME)
    names = {item.name for item in pyatspi.utils.findAllDescendants(
        frame, lambda o: o.getRole() == pyatspi.ROLE_MENU_ITEM)}
    missing = [name for name in MENU_ITEMS if name not in names]
    if missing:
        fail("menu items missing: " + ", ".join(missing))
    field = play_field()
    if field.parent != frame:
        fail("the play field is not in the frame")
    # The window manager activates the window a moment after it is shown.
    wait_for(lambda: True if field.getState().contains(pyatspi.STATE_FOCUSED) else None, 5,
             "the play field does not have the focus")
    lines = tree_lines(app)
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")
    print("\n".join(line for line in lines if "menu" not in line and "separator" not in line))


def wait_description(text):
    field = play_field()
    wait_for(lambda: True if field.description == text else None, 5,
             "the play field says '%s', not '%s'" % (field.description, text))
    print(describe(field, 0))


def press(item_name):
    item = wait_for(lambda: find(game(), pyatspi.ROLE_MENU_ITEM, item_name), 5,
                    "no menu item '%s'" % item_name)
    action = item.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("menu item '%s' has the actions %s, no Press" % (item_name, names))
    try:
        action.doAction(names.index("Press"))
    except GLib.Error:
        # Qt answers an action only once the command is done, and a command that opens a box
        # is done when the box closes: the call times out while the box is open.
        pass
    print("pressed '%s'" % item_name)


def box(title, text):
    window = top_level(title, (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG))
    wait_for(lambda: find(window, pyatspi.ROLE_LABEL, text), 5,
             "box '%s' does not show '%s'" % (title, text))
    print("box '%s': %s" % (title, text))


def labelled(title, prompt):
    dialog = top_level(title, (pyatspi.ROLE_DIALOG,))
    edit = wait_for(lambda: find(dialog, pyatspi.ROLE_TEXT), 5, "no edit box in " + title)
    if edit.name != prompt:
        fail("the edit box is named '%s', not '%s'" % (edit.name, prompt))
    labels = [relation.getTarget(i) for relation in edit.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for i in range(relation.getNTargets())]
    if [label.name for label in labels] != [prompt]:
        fail("the edit box is labelled by %s, not by '%s'" % ([l.name for l in labels], prompt))
    if labels[0].getRole() != pyatspi.ROLE_LABEL:
        fail("the edit box's label is a " + labels[0].getRoleName())
    print("edit box labelled by '%s'" % prompt)


def listen(out):
    log = open(out, "w", buffering=1)

    def changed(event):
        # Qt 6.4 sends the changed object with the event, not its new text: read it back.
        if event.source.getRole() == pyatspi.ROLE_CANVAS and event.source.name == FIELD_NAME:
            log.write(event.source.description + "\n")

    pyatspi.Registry.registerEventListener(changed,
                                           "object:property-change:accessible-description")
    # Through the main loop: a Python handler would wait for the loop to return.
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM,
                         lambda: pyatspi.Registry.stop() or False)
    print("listening", flush=True)
    pyatspi.Registry.start()


commands = {"tree": check_tree, "description": wait_description, "press": press, "box": box,
            "labelled": labelled, "listen": listen}
if len(sys.argv) < 2 or sys.argv[1] not in commands:
    fail("usage: accessibility.py %s ..." % "|".join(commands))
commands[sys.argv[1]](*sys.argv[2:])
