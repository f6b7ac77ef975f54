#!/usr/bin/python3
"""Reads the running Quorvex through the accessibility bus, as a screen reader does.

  atspi_probe.py dump            every named object: "role|name", "|value" for values, and
                                 "|focusable" for what the keyboard can reach
  atspi_probe.py unnamed         every focusable object without a name: "role"
  atspi_probe.py press NAME      performs the default action of the button called NAME
  atspi_probe.py describe NAME   prints the description of the first object called NAME
  atspi_probe.py text            the text of every object with text to read (a document,
                                 a text box), one object a line
  atspi_probe.py act NAME ACTION performs the action ACTION ("Toggle", "Press", "SetFocus",
                                 ...) of the first object called NAME, whatever its role
"""
import sys
import time

import pyatspi


def application(name="Quorvex", timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    sys.exit("no application '%s' on the accessibility bus" % name)


def objects(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from objects(child)


def main():
    app = application()
    if sys.argv[1] == "dump":
        for o in objects(app):
            if not o.name:
                continue
            line = "%s|%s" % (o.getRoleName(), o.name)
            try:
                line += "|%g" % o.queryValue().currentValue
            except NotImplementedError:
                pass
            if o.getState().contains(pyatspi.STATE_FOCUSABLE):
                line += "|focusable"
            print(line)
    elif sys.argv[1] == "unnamed":
        for o in objects(app):
            state = o.getState()
            if (not o.name and state.contains(pyatspi.STATE_FOCUSABLE)
                    and state.contains(pyatspi.STATE_SHOWING)):
                print(o.getRoleName())
    elif sys.argv[1] == "describe":
        for o in objects(app):
            if o.name == sys.argv[2]:
                print(o.description)
                return
        sys.exit("nothing called '%s'" % sys.argv[2])
    elif sys.argv[1] == "act":
        for o in objects(app):
            if o.name != sys.argv[2]:
                continue
            action = o.queryAction()
            for i in range(action.nActions):
                if action.getName(i) == sys.argv[3]:
                    action.doAction(i)
                    return
            sys.exit("'%s' has no action '%s' (it has: %s)" % (sys.argv[2], sys.argv[3], ", ".join(
                action.getName(i) for i in range(action.nActions))))
        sys.exit("nothing called '%s'" % sys.argv[2])
    elif sys.argv[1] == "text":
        for o in objects(app):
            try:
                text = o.queryText()
            except NotImplementedError:
                continue
            words = text.getText(0, min(text.characterCount, 4000)).split()
            if words:
                print(" ".join(words))
    elif sys.argv[1] == "press":
        for o in objects(app):
            if o.name == sys.argv[2] and o.getRoleName() == "push button":
                o.queryAction().doAction(0)
                return
        sys.exit("no button '%s'" % sys.argv[2])


if __name__ == "__main__":
    main()
