#!/usr/bin/python3
"""Serves a folder on 127.0.0.1 as a static web host does: the page's types (.wasm as
application/wasm), gzip for the clients that take it, and no caching of the page's own files, so
a rebuilt page is seen at once. Extra folders can be laid over paths: --also /tests=DIR."""
import argparse
import functools
import gzip
import http.server
import io
import os
import sys

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
         ".html": "text/html; charset=utf-8", ".txt": "text/plain; charset=utf-8", ".png": "image/png"}


_compressed = {}


def compressed(path, body):
    stat = os.stat(path)
    key = (path, stat.st_mtime_ns, stat.st_size)
    if key not in _compressed:
        _compressed[key] = gzip.compress(body, 6)
    return _compressed[key]


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    mounts = {}

    def translate_path(self, path):
        clean = path.split("?", 1)[0].split("#", 1)[0]
        for prefix, folder in self.mounts.items():
            if clean.startswith(prefix + "/"):
                return os.path.join(folder, os.path.normpath(clean[len(prefix) + 1:]).lstrip("./"))
        return super().translate_path(path)

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) or not os.path.isfile(path):
            return super().send_head()
        with open(path, "rb") as f:
            body = f.read()
        ctype = self.guess_type(path)
        if "gzip" in self.headers.get("Accept-Encoding", "") and not path.endswith(".png"):
            body = compressed(path, body)
            encoded = True
        else:
            encoded = False
        self.send_response(200)
        self.send_header("Content-Type", ctype)
        if encoded:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return io.BytesIO(body)

    def log_message(self, fmt, *args):
        if os.environ.get("HC_SERVE_LOG"):
            super().log_message(fmt, *args)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--also", action="append", default=[], help="PREFIX=DIR")
    parser.add_argument("folder")
    args = parser.parse_args()
    Handler.mounts = {p.rstrip("/"): os.path.abspath(d) for p, d in (a.split("=", 1) for a in args.also)}
    handler = functools.partial(Handler, directory=os.path.abspath(args.folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    print(f"serving {args.folder} on http://127.0.0.1:{server.server_port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
