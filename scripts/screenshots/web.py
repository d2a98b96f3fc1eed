#!/usr/bin/python3
"""Takes the pictures of the page for the README: in headless chromium with a German browser
language, after "Berechnen" has computed the fill plan of the initial contents, at a desktop's
width (1024 × 768), at a phone's held upright (412 × 915, touch) and held sideways (915 × 412).

    web.py SERVE_WEB DESKTOP.png PHONE.png LANDSCAPE.png

The tests' kit drives the page (scripts/screenshot --web puts tests/desktop on PYTHONPATH)."""

import sys

from quozmar_desktop import Browser


def picture(launcher, size, mobile, output):
    with launcher.desktop(*size) as desktop:
        running = launcher.start(desktop, separator=",", mobile=mobile)
        page = running.main_window()
        page.click("Button2")
        page.wait_for_text("Edit7", "98,6")
        # One device pixel to the CSS pixel: the picture at the size the reader sees.
        running.browser.cdp("Emulation.setDeviceMetricsOverride",
                            {"width": size[0], "height": size[1], "deviceScaleFactor": 1,
                             "mobile": mobile})
        page.script("window.scrollTo(0, 0); document.activeElement.blur()")
        running.browser.driver.save_screenshot(output)


def main():
    serve, desktop_png, phone_png, landscape_png = sys.argv[1:]
    launcher = Browser(serve)
    picture(launcher, (1024, 768), False, desktop_png)
    picture(launcher, (412, 915), True, phone_png)
    picture(launcher, (915, 412), True, landscape_png)


if __name__ == "__main__":
    main()
