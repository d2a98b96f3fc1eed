# The scenarios of program_test.py, named once for each build that runs them: the Linux and
# Windows builds (tests/desktop) and the page's (tests/web).

# The behaviours every system shares.
set(quozmar_shared_scenarios starts_and_closes fill_plan_of_the_initial_contents the_separator
                             error_box_then_go_on the_modes keyboard_only_in_tab_order
                             title_from_the_file_name session_end
                             long_message_box_stays_on_the_screen
                             long_message_box_under_a_tall_title_bar unbroken_message_box)

# What a page does not share: a program's window appearing, active and maximized on the desktop;
# a program file to take its title from; a session that ends it; a window manager's title bar;
# an error box whose frame and pixels the X desktop shows.
set(quozmar_scenarios_no_page_has starts_and_closes title_from_the_file_name session_end
                                  long_message_box_under_a_tall_title_bar unbroken_message_box)
