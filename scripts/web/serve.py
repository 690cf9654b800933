#!/usr/bin/env python3
"""Serves the browser build (build-web/) on localhost only.

A file with a gzip copy beside it (NAME.gz) is sent compressed to a browser
that accepts it, as a real host would; nothing is cached, so a rebuilt page
is what the next reload gets.
Usage: scripts/web/serve.py DIR [PORT]   (PORT 0: any free port)"""
import functools
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):  # a quiet server: errors only
        if len(args) > 1 and str(args[1]).startswith(("4", "5")):
            super().log_message(format, *args)

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], "application/octet-stream")

    def send_head(self):
        # translate_path keeps the request inside the served folder.
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        packed = path + ".gz"
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if not (accepts and os.path.isfile(packed) and os.path.isfile(path)):
            return super().send_head()
        try:
            f = open(packed, "rb")
        except OSError:
            self.send_error(404, "File not found")
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.end_headers()
        return f


def serve(folder, port):
    """A server of `folder` on 127.0.0.1:`port`, listening, and its address
    (the browser test runs it on a thread of its own)."""
    handler = functools.partial(Handler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    return server, "http://127.0.0.1:%d/" % server.server_address[1]


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: scripts/web/serve.py DIR [PORT]")
    folder = sys.argv[1]
    if not os.path.isfile(os.path.join(folder, "index.html")):
        sys.exit("serve: %s has no index.html; build it with scripts/web.sh" % folder)
    try:
        port = int(sys.argv[2]) if len(sys.argv) == 3 else 8000
        server, url = serve(folder, port)
    except (ValueError, OSError) as e:
        sys.exit("serve: cannot listen on port %s: %s" % (sys.argv[2] if len(sys.argv) == 3 else 8000, e))
    print("Ravelbrook is at %s (Ctrl+C stops the server)" % url, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
