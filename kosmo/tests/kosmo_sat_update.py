#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""kosmo sat-update from a file and from a local HTTP server.

The server (Python's http.server on 127.0.0.1, no other network) answers
good element sets, a truncated answer, an oversized one, a 404, a page that
holds no element sets, a redirect to ftp:, chains of redirects, a redirect
loop, a chunked answer without end, a flood of header lines, an empty
answer and one with a negative length. A new list that loses most of the
satellites in use, or whose element sets break off, is refused without
--force (exit status 3). Every failure must end with
exit status 1, a message naming the address and the reason (in German, and
in English with --language en), and the list given with --out exactly as it
was; a good answer replaces the list and keeps the old one as SATELLIT.BAK,
with its longitudes in decimal points even under a locale of decimal commas.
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
        protocol_version = "HTTP/1.1"

        def log_message(self, *arguments):
            pass

        def endless(self):
            self.send_response(200)
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            chunk = b"4000\r\n" + b"x" * 0x4000 + b"\r\n"
            try:
                while True:
                    self.wfile.write(chunk)
            except OSError:
                self.close_connection = True

        def redirect(self, target):
            self.answer(302, b"", headers=[("Location", target)])

        def answer(self, status, body, length=None, headers=()):
            self.send_response(status)
            self.send_header("Content-Length", str(len(body) if length is None else length))
            for name, value in headers:
                self.send_header(name, value)
            self.end_headers()
            self.wfile.write(body)
            # A body of another length than announced ends with the connection.
            self.close_connection = length is not None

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
                self.redirect("ftp://127.0.0.1/geo.txt")
            elif self.path.startswith("/chain"):
                links = int(self.path[len("/chain"):])
                self.redirect("/geo.txt" if links <= 1 else "/chain%d" % (links - 1))
            elif self.path == "/loop":
                self.redirect("/loop")
            elif self.path == "/endless":
                self.endless()
            elif self.path == "/flood":
                self.answer(200, elements, headers=[("X-Flood", "a" * 100)] * 500)
            elif self.path == "/empty":
                self.answer(200, b"")
            elif self.path == "/negative-length":
                self.answer(200, elements, length=-5)
            else:
                self.answer(404, b"not found")
    return Answers


# Words of the German messages that no English message holds.
GERMAN_WORDS = ("Bahnelemente", "Datei", "konnten", "Satellitenliste", "Gelesen")


def german_words_in(text):
    return [word for word in GERMAN_WORDS if word in text]


def comma_locale(folder):
    """The environment of a German locale (decimal comma) made with localedef
    in `folder`, or None where that cannot be made."""
    path = os.path.join(folder, "locales")
    os.makedirs(path, exist_ok=True)
    try:
        subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", os.path.join(path, "de_DE.UTF-8")],
                       capture_output=True, check=False)
    except OSError:
        return None
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC")}
    environment.update(LOCPATH=path, LANG="de_DE.UTF-8")
    probe = subprocess.run(["printf", "%.1f", "0.5"], capture_output=True, env=environment, check=False)
    return environment if probe.stdout == b"0,5" else None


def run(kosmo, source, out, *language):
    return subprocess.run([kosmo, "sat-update", "--from", source, "--out", out, "--date", "16.3.2025",
                           "--time", "12:00", *language], capture_output=True)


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
        # The source, and the reason the message gives in German and in English.
        cases = [
            (base + "/truncated", "vorzeitig", "closed the connection early"),
            (base + "/oversized", "größer als 5 MiB", "larger than 5 MiB"),
            (base + "/missing", "Status 404", "status 404"),
            (base + "/page.html", "enthält keine Bahnelemente", "holds no element sets"),
            (base + "/station.tle", "enthält keinen Satelliten im geostationären Dienst",
             "holds no satellite in geostationary service"),
            (base + "/to-ftp", "ftp://127.0.0.1/geo.txt", "redirects to ftp://127.0.0.1/geo.txt"),
            (base + "/chain6", "zu viele Weiterleitungen", "too many redirects"),
            (base + "/loop", "zu viele Weiterleitungen", "too many redirects"),
            (base + "/endless", "größer als 5 MiB", "larger than 5 MiB"),
            (base + "/flood", "keine brauchbaren Kopfzeilen", "no usable header lines"),
            (base + "/empty", "Antwort des Servers ist leer", "answer is empty"),
            (base + "/negative-length", "keine gültige Länge der Antwort („-5“)", "no valid length of the answer (\"-5\")"),
            ("ftp://127.0.0.1/geo.txt", "Nur Adressen mit https: oder http:", "Only https: and http: addresses"),
            (os.path.join(folder, "missing.tle"), "Die Datei gibt es nicht", "The file does not exist."),
            (folder, "keine gewöhnliche Datei", "not a regular file"),
        ]
        for source, german, english in cases:
            for language, reason in (((), german), (("--language", "en"), english)):
                with open(out, "wb") as file:
                    file.write(OLD_LIST)
                result = run(kosmo, source, out, *language)
                message = result.stderr.decode("utf-8")
                check(result.returncode == 1, "%s: exit status %d" % (source, result.returncode))
                check(source in message and reason in message, "%s: message %r" % (source, message))
                check(open(out, "rb").read() == OLD_LIST, "%s: the old list changed" % source)
                check(not os.path.exists(os.path.join(folder, "SATELLIT.BAK")), "%s: a backup was made" % source)
                if language:
                    check(not german_words_in(message), "%s: German in %r" % (source, message))

        unwritable = os.path.join(folder, "no-such-folder", "SATELLIT.DAT")
        for language, reason in (((), "konnte nicht geschrieben werden"), (("--language", "en"), "could not be written")):
            result = run(kosmo, element_file, unwritable, *language)
            message = result.stderr.decode("utf-8")
            check(result.returncode == 1 and unwritable in message and reason in message,
                  "unwritable list: %d %r" % (result.returncode, message))

        summaries = [
            ((), ["Gelesen: 13 Satelliten\nBehalten (im geostationären Dienst): 9\n",
                  "Neu: 9\nUm mehr als 0,5° verschoben: 0\nNicht mehr in der Liste: 2\n"]),
            (("--language", "en"), ["Read: 13 satellites\nKept (in geostationary service): 9\n",
                                    "New: 9\nMoved by more than 0.5°: 0\nNo longer in the list: 2\n"]),
        ]
        # A list that loses both satellites of the list in use, or whose
        # element sets break off, is written only with --force.
        cut = os.path.join(folder, "cut.tle")
        with open(cut, "wb") as file:
            file.write(elements[:-40])
        doubts = [
            (element_file, True, "Die neue Liste enthält 9 Satelliten; 2 der bisherigen fehlen darin.",
             "The new list has 9 satellites; 2 of the current ones are missing from it."),
            (cut, False, "Die Bahnelemente enden mitten in einem Satz",
             "The element sets break off in the middle of one"),
        ]
        for source, old, german, english in doubts:
            for language, reason, force in (((), german, "nur mit --force"), (("--language", "en"), english, "only with --force")):
                if old:
                    with open(out, "wb") as file:
                        file.write(OLD_LIST)
                elif os.path.exists(out):
                    os.remove(out)
                result = run(kosmo, source, out, *language)
                message = result.stderr.decode("utf-8")
                check(result.returncode == 3 and reason in message and force in message,
                      "%s: doubtful list: %d %r" % (source, result.returncode, message))
                check(open(out, "rb").read() == OLD_LIST if old else not os.path.exists(out),
                      "%s: a doubtful list was written" % source)
                check(not os.path.exists(os.path.join(folder, "SATELLIT.BAK")), "%s: a backup was made" % source)
        result = run(kosmo, cut, out, "--force")
        check(result.returncode == 0 and os.path.exists(out), "cut list with --force: %r" % result.stderr)

        # Up to five redirects are followed, every time.
        for source in [base + "/chain%d" % links for links in (1, 2, 3, 5)] + [base + "/chain2"] * 10:
            result = run(kosmo, source, out, "--force")
            check(result.returncode == 0, "%s: exit status %d, %r" % (source, result.returncode, result.stderr))

        for source in (base + "/geo.txt", element_file):
            for language, expected in summaries:
                with open(out, "wb") as file:
                    file.write(OLD_LIST)
                result = run(kosmo, source, out, "--force", *language)
                summary = result.stderr.decode("utf-8")
                check(result.returncode == 0, "%s: exit status %d, %s" % (source, result.returncode, summary))
                check(open(os.path.join(folder, "SATELLIT.BAK"), "rb").read() == OLD_LIST, "%s: backup" % source)
                text = open(out, "rb").read().decode("cp1252")
                check(text.count("\r\n") == 9 and text.startswith("EXPRESS AMU1\t-36."), "%s: list %r" % (source, text))
                for lines in expected:
                    check(lines in summary, summary)
                os.remove(os.path.join(folder, "SATELLIT.BAK"))

        # Under a locale with a decimal comma the list keeps its decimal
        # points, downloaded or read, in either language.
        comma = comma_locale(folder)
        if comma is None:
            print("SKIPPED: no locale with a decimal comma could be made (localedef)")
        for source in (base + "/geo.txt", element_file) if comma else ():
            for language in ((), ("--language", "en")):
                result = subprocess.run([kosmo, "sat-update", "--from", source, "--date", "16.3.2025",
                                         "--time", "12:00", *language], capture_output=True, env=comma)
                check(result.returncode == 0 and result.stdout.startswith(b"EXPRESS AMU1\t-36.")
                      and b"," not in result.stdout, "%s %s under a comma locale: %r" % (source, language, result.stdout))

        # Without --out the list goes to standard output, the summary to standard error.
        result = subprocess.run([kosmo, "sat-update", "--from", element_file], capture_output=True)
        check(result.returncode == 0 and result.stdout.count(b"\r\n") == 9, "standard output")
    server.shutdown()
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
