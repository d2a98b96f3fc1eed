#!/usr/bin/env python3
"""The manual as a package installs it: a folder with index.html, its style sheet and its
pictures.

    installed_manual.py FOLDER [BROWSER]

Checks that the page is the manual ("QUOZMAR – Anleitung", with the version given as
QUOZMAR_VERSION if set), that every picture and style sheet it loads is in the folder (a PNG, not
empty) and that it names no file outside it; with BROWSER (chromium), that the browser opens it
headless and shows the manual's heading and its examples. Exit code 0: passed, 1: failed.
"""

import html.parser
import os
import subprocess
import sys
import tempfile

TITLE = "QUOZMAR – Anleitung"


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.title, self.in_title, self.loads, self.footer = "", False, [], ""
        self.in_footer = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "title":
            self.in_title = True
        elif tag == "footer":
            self.in_footer = True
        elif tag == "img":
            self.loads.append(attrs.get("src", ""))
        elif tag == "link" and attrs.get("rel") == "stylesheet":
            self.loads.append(attrs.get("href", ""))
        elif tag == "a" and not attrs.get("href", "#").startswith("#"):
            self.loads.append(attrs["href"])

    def handle_endtag(self, tag):
        self.in_title = self.in_title and tag != "title"
        self.in_footer = self.in_footer and tag != "footer"

    def handle_data(self, data):
        if self.in_title:
            self.title += data
        if self.in_footer:
            self.footer += data


def check(folder, browser, version=None):
    faults = []
    index = os.path.join(folder, "index.html")
    if not os.path.isfile(index):
        return [f"{index} is missing"]
    page = Page()
    with open(index, encoding="utf-8") as file:
        page.feed(file.read())
    if page.title != TITLE:
        faults.append(f"the title is {page.title!r}")
    version = version or os.environ.get("QUOZMAR_VERSION")
    if version and page.footer.strip() != f"QUOZMAR {version}":
        faults.append(f"the footer says {page.footer.strip()!r}, not the version {version}")
    pictures = [name for name in page.loads if name.endswith(".png")]
    if len(pictures) < 5:
        faults.append(f"only {len(pictures)} pictures")
    for name in page.loads:
        path = os.path.normpath(os.path.join(folder, name))
        if ":" in name or not path.startswith(os.path.normpath(folder) + os.sep):
            faults.append(f"{name} lies outside the manual's folder")
        elif not os.path.isfile(path) or os.path.getsize(path) == 0:
            faults.append(f"{name} is missing or empty")
        elif name.endswith(".png"):
            with open(path, "rb") as file:
                if file.read(8) != b"\x89PNG\r\n\x1a\n":
                    faults.append(f"{name} is no PNG")
    if browser and not faults:
        with tempfile.TemporaryDirectory() as profile:
            shown = subprocess.run([browser, "--headless", "--no-sandbox", "--disable-gpu",
                                    f"--user-data-dir={profile}", "--dump-dom",
                                    "file://" + os.path.abspath(index)],
                                   capture_output=True, timeout=120, check=False)
        dom = shown.stdout.decode("utf-8", "replace")
        for text in (f"<h1", TITLE, "Beispiele", "98,6"):
            if text not in dom:
                faults.append(f"{browser} does not show {text!r} (exit code {shown.returncode})")
    return faults


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    found = check(sys.argv[1], sys.argv[2] if len(sys.argv) == 3 else None)
    for fault in found:
        print(f"installed_manual: {fault}", file=sys.stderr)
    if not found:
        print(f"installed_manual: {sys.argv[1]}/index.html is the manual")
    sys.exit(1 if found else 0)
