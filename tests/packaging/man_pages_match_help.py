"""The manual pages against the programs' own help: each page names every
command and every option its program's --help shows, and no option the
program does not take.

    man_pages_match_help.py PAYQUELL-CLI PAYQUELL MAN-FOLDER

Run with QT_QPA_PLATFORM=offscreen: the window's --help starts Qt's GUI."""
import re
import subprocess
import sys

OPTION = re.compile(r'(?<![\w-])--?[a-z][a-z-]*')


def help_text(program, argument):
    return subprocess.run([program, argument], check=True, capture_output=True, text=True).stdout


def section(text, start, end):
    """The lines of `text` between the line `start` and the next line `end`."""
    return text.split('\n' + start + '\n', 1)[1].split('\n' + end, 1)[0]


def own_options(help_text):
    """The options of the help's "Options:" list, each with its dashes."""
    options = set()
    for line in section(help_text, 'Options:', 'Arguments:' if 'Arguments:' in help_text else '\n').splitlines():
        m = re.match(r'\s+((?:-\w, )?--[a-z-]+)', line)
        if m:
            options.update(name.strip() for name in m.group(1).split(','))
    return options


def man_text(path):
    """The page's text with roff's escaped hyphens and quotes made plain."""
    with open(path, encoding='utf-8') as f:
        return f.read().replace('\\-', '-').replace('\\(lq', '"').replace('\\(rq', '"')


def check(name, page, shown, taken):
    """`shown`: the options the page must name; `taken`: every option the
    program takes, which the page may name."""
    named = set(OPTION.findall(page))
    problems = [f'{name}: the manual page does not name {o}' for o in sorted(shown - named)]
    problems += [f'{name}: the manual page names {o}, which the program does not take' for o in sorted(named - taken)]
    return problems


def main():
    cli, window, folder = sys.argv[1:4]
    problems = []

    cli_help = help_text(cli, '--help')
    cli_all = help_text(cli, '--help-all')
    cli_page = man_text(f'{folder}/payquell-cli.1')
    problems += check('payquell-cli', cli_page, own_options(cli_help), own_options(cli_all))
    synopsis = section(cli_page, '.SH SYNOPSIS', '.SH ')
    commands = section(cli_help, 'Commands:', '\n')
    for command in re.findall(r'^  (\w+(?: schedule| calendar)?)', commands, re.M):
        if not re.search(r'\b' + command + r'\b', synopsis) or command not in section(cli_page, '.SH COMMANDS', '.SH '):
            problems.append(f'payquell-cli: the manual page does not describe the command "{command}"')

    window_help = help_text(window, '--help')
    window_all = help_text(window, '--help-all')
    window_page = man_text(f'{folder}/payquell.1')
    # Qt's own options may be written with one dash, as Qt also takes them.
    taken = own_options(window_all)
    taken |= {o[1:] for o in taken}
    problems += check('payquell', window_page, own_options(window_help), taken)

    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
