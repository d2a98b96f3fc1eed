"""Serves a folder on 127.0.0.1 as a static HTTPS server would serve the site: the module as
application/wasm, the manifest as application/manifest+json, the page's Content-Security-Policy
as a header. Prints the address as its first line and serves until it is killed.

    serve_site.py [--max-age SECONDS] FOLDER PORT      (port 0: a free one)

Every file is sent with `Cache-Control: no-cache`, or with `max-age=SECONDS` as a static host
may send it, which lets the browser keep a file that long without asking.
"""

import argparse
import functools
import http.server

POLICY = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; object-src 'none'; "
          "base-uri 'none'")


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".mjs": "text/javascript",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".svg": "image/svg+xml",
    }

    # Every visit asks again, so that a new version reaches the service worker at once.
    cache_control = "no-cache"

    def end_headers(self):
        self.send_header("Content-Security-Policy", POLICY)
        self.send_header("Cache-Control", self.cache_control)
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--max-age", type=int, help="Cache-Control: max-age=SECONDS")
    parser.add_argument("folder")
    parser.add_argument("port", type=int)
    options = parser.parse_args()
    if options.max_age is not None:
        SiteHandler.cache_control = f"max-age={options.max_age}"
    handler = functools.partial(SiteHandler, directory=options.folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler) as server:
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
