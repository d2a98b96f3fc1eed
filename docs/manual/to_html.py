#!/usr/bin/python3
"""Turns the manual (anleitung.md) into its HTML page, with Debian's Python-Markdown
(python3-markdown), without a network:

    to_html.py MANUAL VERSION OUTPUT-FOLDER

empties OUTPUT-FOLDER, writes OUTPUT-FOLDER/index.html and copies the style sheet and every
picture the page shows beside it (bilder/). Fails when a picture is missing, when bilder/ holds one the page does not
show, or when the page would link or load anything outside itself and its folder.
"""

import html
import os
import re
import shutil
import sys

import markdown

PAGE = """<!DOCTYPE html>
<html lang="de">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; img-src 'self'; style-src 'self'; base-uri 'none'; form-action 'none'">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{title}</title>
<link rel="stylesheet" href="anleitung.css">
</head>
<body>
<main>
{body}
</main>
<footer>QUOZMAR {version}</footer>
</body>
</html>
"""


def main(source, version, output):
    folder = os.path.dirname(os.path.abspath(source))
    with open(source, encoding="utf-8") as file:
        text = file.read().replace("@QUOZMAR_VERSION@", version)
    title = text.split("\n", 1)[0].lstrip("# ").strip()
    converter = markdown.Markdown(extensions=["tables", "toc"], output_format="html",
                                  extension_configs={"toc": {"title": "Inhalt", "toc_depth": "2-3"}})
    body = converter.convert(text)
    faults = []
    pictures = re.findall(r'<img[^>]* src="([^"]*)"', body)
    for picture in pictures:
        if not re.fullmatch(r"bilder/[a-z0-9-]+\.png", picture):
            faults.append(f"the picture {picture} is not a PNG in bilder/")
        elif not os.path.isfile(os.path.join(folder, picture)):
            faults.append(f"the picture {picture} is missing")
    unshown = sorted(set(os.listdir(os.path.join(folder, "bilder"))) -
                     {os.path.basename(picture) for picture in pictures})
    faults += [f"the picture bilder/{name} is not shown" for name in unshown]
    for link in re.findall(r'<a[^>]* href="([^"]*)"', body):
        if not link.startswith("#"):
            faults.append(f"the link {link} leaves the page")
        elif f' id="{link[1:]}"' not in body:
            faults.append(f"the link {link} leads to no heading")
    if faults:
        sys.exit(f"{source}: " + "; ".join(faults))
    # The folder holds the manual alone, and is installed and zipped as a whole: emptied first,
    # so that a picture an older build left there does not ship with it.
    shutil.rmtree(output, ignore_errors=True)
    os.makedirs(os.path.join(output, "bilder"))
    for picture in pictures:
        shutil.copyfile(os.path.join(folder, picture), os.path.join(output, picture))
    shutil.copyfile(os.path.join(folder, "anleitung.css"), os.path.join(output, "anleitung.css"))
    with open(os.path.join(output, "index.html"), "w", encoding="utf-8") as file:
        file.write(PAGE.format(title=html.escape(title), body=body, version=html.escape(version)))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
