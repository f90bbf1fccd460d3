"""Reads a WLAN profile (UTF-16 little-endian, as the instrument hands it to
the connection manager) with Python's own XML parser and prints its fields.

usage: wlan_profile.py FILE
Prints one "path=text" line per element that holds text, in document order,
the path without the profile namespace (SSIDConfig/SSID/name=Lab).
"""
import sys
import xml.etree.ElementTree as ET

NS = "{http://www.microsoft.com/networking/WLAN/profile/v1}"


def walk(node, path):
    tag = node.tag[len(NS):] if node.tag.startswith(NS) else "?" + node.tag
    here = path + [tag]
    if len(node) == 0:
        print("%s=%s" % ("/".join(here[1:]), node.text or ""))
    for child in node:
        walk(child, here)


def main():
    text = open(sys.argv[1], "rb").read().decode("utf-16-le")
    root = ET.fromstring(text)
    print("root=%s" % root.tag)
    walk(root, [])


if __name__ == "__main__":
    main()
