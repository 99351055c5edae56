#!/usr/bin/env python3
"""Fails when a visible text of the sources has no finished German or French
translation, naming each one with the file and line it comes from.

  check_translations.py LUPDATE ROOT ALIASES TS_FILE...

Copies every .ts file into a temporary folder and runs lupdate over the
program's folders under ROOT into the copies, with the aliases the build
gives lupdate (ALIASES, the value of -tr-function-alias), so a text added to
a source since the .ts files were last brought up to date shows up as new.
Every message must then have a translation that is finished (not marked
"unfinished", which lupdate gives a new or changed text), not empty (each
plural form filled in), and holds the same placeholders %1 .. %9 (and %n for
a plural) as its source, and as many accelerators (&) as its source. The
committed files are never changed."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

FOLDERS = ['core', 'translations', 'reports', 'grid', 'app', 'cli']


def placeholders(text):
    return sorted(set(re.findall(r'%[1-9]', text)))


def accelerators(text):
    return text.replace('&&', '').count('&')


def problems_of(ts_path, root):
    problems = []
    tree = ET.parse(ts_path)
    for context in tree.getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source') or ''
            translation = message.find('translation')
            kind = translation.get('type') if translation is not None else 'unfinished'
            if kind in ('vanished', 'obsolete'):
                continue
            # Locations are relative to the .ts file.
            folder = os.path.dirname(ts_path)
            where = ', '.join(
                f"{os.path.relpath(os.path.join(folder, loc.get('filename')), root)}:{loc.get('line')}"
                for loc in message.iter('location'))
            label = f'{name}: "{source}" ({where or "no location"})'
            numerus = message.get('numerus') == 'yes'
            forms = ([f.text or '' for f in translation.iter('numerusform')] if numerus
                     else [translation.text or ''])
            if kind == 'unfinished' or not forms or any(not f.strip() for f in forms):
                problems.append(f'no finished translation: {label}')
                continue
            for form in forms:
                if placeholders(form) != placeholders(source):
                    problems.append(f'placeholders {placeholders(form)} instead of {placeholders(source)}: {label}')
                if numerus and '%n' not in form:
                    problems.append(f'a plural form without %n: {label}')
                if accelerators(form) != accelerators(source):
                    problems.append(f'{accelerators(form)} accelerators instead of {accelerators(source)}: {label}')
    return problems


def main(argv):
    if len(argv) < 5:
        print(__doc__, file=sys.stderr)
        return 2
    lupdate, root, aliases, ts_files = argv[1], os.path.abspath(argv[2]), argv[3], argv[4:]
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        copies = []
        for ts in ts_files:
            copy = os.path.join(folder, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            copies.append(copy)
        command = [lupdate, '-silent', '-I', root, '-tr-function-alias', aliases, '-locations', 'absolute']
        command += [os.path.join(root, f) for f in FOLDERS]
        command += ['-ts'] + copies
        run = subprocess.run(command, capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr, file=sys.stderr)
            return 1
        for copy in copies:
            for problem in problems_of(copy, root):
                print(f'{os.path.basename(copy)}: {problem}')
                failures += 1
    if failures:
        print(f'check_translations: {failures} translation problem(s); see README "Languages"')
        return 1
    print(f'check_translations: every text of the sources is translated in {len(ts_files)} language(s)')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
