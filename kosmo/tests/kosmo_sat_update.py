#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""kosmo sat-update from a file and from a local HTTP server.

The server (Python's http.server on 127.0.0.1, no other network) answers
good element sets, a truncated answer, an oversized one, a 404, a page that
holds no element sets and a redirect to ftp:. Every failure must end with
exit status 1, a German message naming the address and the reason, and the
list given with --out exactly as it was; a good answer replaces the list
and keeps the old one as SATELLIT.BAK.
Usage: kosmo_sat_update.py KOSMO ELEMENT_FILE
"""
import http.server
import os
import subprocess
import sys
import tempfile
import threading

OLD_LIST = b"Astra 1KR/1L/1M/1N\t-19.2\r\nHotbird 13B/13C/13E\t-13.0\r\n"


# A space station's element set: a good set, but of no geostationary object.
STATION = (b"ISS (ZARYA)\r\n"
           b"1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\r\n"
           b"2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\r\n")


def handler(elements):
    class Answers(http.server.BaseHTTPRequestHandler):
        def log_message(self, *arguments):
            pass

        def answer(self, status, body, length=None, headers=()):
            self.send_response(status)
            self.send_header("Content-Length", str(len(body) if length is None else length))
            for name, value in headers:
                self.send_header(name, value)
            self.end_headers()
            self.wfile.write(body)

        def do_GET(self):
            if self.path == "/geo.txt":
                self.answer(200, elements)
            elif self.path == "/truncated":
                self.answer(200, elements[:300], length=len(elements))
            elif self.path == "/oversized":
                self.answer(200, b"x" * (5 * 1024 * 1024 + 1))
            elif self.path == "/page.html":
                self.answer(200, b"<html><body>Wartungsarbeiten</body></html>\n")
            elif self.path == "/station.tle":
                self.answer(200, STATION)
            elif self.path == "/to-ftp":
                self.answer(302, b"", headers=[("Location", "ftp://127.0.0.1/geo.txt")])
            else:
                self.answer(404, b"not found")
    return Answers


def run(kosmo, source, out):
    return subprocess.run([kosmo, "sat-update", "--from", source, "--out", out, "--date", "16.3.2025",
                           "--time", "12:00"], capture_output=True)


def main():
    kosmo, element_file = sys.argv[1], sys.argv[2]
    elements = open(element_file, "rb").read()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler(elements))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = "http://127.0.0.1:%d" % server.server_address[1]
    failures = []

    def check(condition, what):
        if not condition:
            failures.append(what)

    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "SATELLIT.DAT")
        cases = [
            (base + "/truncated", "vorzeitig"),
            (base + "/oversized", "größer als 5 MiB"),
            (base + "/missing", "Status 404"),
            (base + "/page.html", "enthält keine Bahnelemente"),
            (base + "/station.tle", "enthält keinen Satelliten im geostationären Dienst"),
            (base + "/to-ftp", "ftp://127.0.0.1/geo.txt"),
            ("ftp://127.0.0.1/geo.txt", "Nur Adressen mit https: oder http:"),
            (os.path.join(folder, "missing.tle"), "Die Datei gibt es nicht"),
            (folder, "keine gewöhnliche Datei"),
        ]
        for source, reason in cases:
            with open(out, "wb") as file:
                file.write(OLD_LIST)
            result = run(kosmo, source, out)
            message = result.stderr.decode("utf-8")
            check(result.returncode == 1, "%s: exit status %d" % (source, result.returncode))
            check(source in message and reason in message, "%s: message %r" % (source, message))
            check(open(out, "rb").read() == OLD_LIST, "%s: the old list changed" % source)
            check(not os.path.exists(os.path.join(folder, "SATELLIT.BAK")), "%s: a backup was made" % source)

        for source in (base + "/geo.txt", element_file):
            with open(out, "wb") as file:
                file.write(OLD_LIST)
            result = run(kosmo, source, out)
            summary = result.stderr.decode("utf-8")
            check(result.returncode == 0, "%s: exit status %d, %s" % (source, result.returncode, summary))
            check(open(os.path.join(folder, "SATELLIT.BAK"), "rb").read() == OLD_LIST, "%s: backup" % source)
            text = open(out, "rb").read().decode("cp1252")
            check(text.count("\r\n") == 9 and text.startswith("EXPRESS AMU1\t-36."), "%s: list %r" % (source, text))
            check("Gelesen: 13 Satelliten\nBehalten (im geostationären Dienst): 9\n" in summary, summary)
            check("Neu: 9\nUm mehr als 0,5° verschoben: 0\nNicht mehr in der Liste: 2\n" in summary, summary)
            os.remove(os.path.join(folder, "SATELLIT.BAK"))

        # Without --out the list goes to standard output, the summary to standard error.
        result = subprocess.run([kosmo, "sat-update", "--from", element_file], capture_output=True)
        check(result.returncode == 0 and result.stdout.count(b"\r\n") == 9, "standard output")
    server.shutdown()
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
